/*
 * Starts built programs as child processes of the test and reaps them when they end. startProgram
 * forks, prepares the child's environment, standard output, working directory and closed
 * descriptors, then runs the program. startProgramCopy copies the binary into another directory
 * first, so its log files land there. waitForExit and stillRunning both reap with waitpid and
 * share endedPrograms under endedLock, so a status that stillRunning reaped reaches a later
 * waitForExit.
 */
#include "support/ProgramProcess.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "support/TempDir.h"

namespace {

// The statuses of programs that stillRunning() reaped, until waitForExit()
// asks for them. Once reaped, a process id may be reused by the system: it
// must never be waited for or signalled again.
std::mutex endedLock;
std::map<pid_t, int> endedPrograms;

int statusOf(int status)
{
    // A normal exit gives its code; a program ended by a signal gives 128 plus that signal, e.g.
    // SIGKILL (9) gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool takeEnded(pid_t pid, int& status)
{
    const std::lock_guard<std::mutex> hold(endedLock);
    const auto found = endedPrograms.find(pid);
    if (found == endedPrograms.end()) {
        return false;
    }
    status = found->second;
    // The entry is erased so that each reaped status is handed out only once.
    endedPrograms.erase(found);
    return true;
}

} // namespace

pid_t startProgram(const std::string& program, const std::string& workingDirectory, bool redirect,
                   const std::string& terminalFile, const std::string& display,
                   const std::vector<int>& closedAtLaunch)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // A test that is stopped (a timeout) takes its program with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (!display.empty()) {
            setenv("DISPLAY", display.c_str(), 1);
        }
        if (redirect) {
            unsetenv("SDL_STDIO_REDIRECT");
        } else {
            setenv("SDL_STDIO_REDIRECT", "0", 1);
        }
        // stdout is reopened before chdir, so a relative terminalFile is resolved against the
        // test's directory.
        if (freopen(terminalFile.c_str(), "w", stdout) == nullptr || chdir(workingDirectory.c_str()) != 0) {
            _exit(127);
        }
        // These are closed after the reopen, so a closed standard output stays closed when the
        // program starts.
        for (int descriptor : closedAtLaunch) {
            close(descriptor);
        }
        execl(program.c_str(), program.c_str(), "--ignored-argument", static_cast<char*>(nullptr));
        // execl returns only when it failed.
        _exit(127);
    }
    return pid;
}

pid_t startProgramCopy(const std::string& name, const std::string& programDir, bool redirect,
                       const std::string& terminalFile, const std::string& display,
                       const std::vector<int>& closedAtLaunch)
{
    const std::string gameDir = std::filesystem::current_path().string();
    std::filesystem::copy_file(gameDir + "/" + name, programDir + "/" + name,
                               std::filesystem::copy_options::overwrite_existing);
    // The copy is run from the game directory, so it finds the game's files there.
    return startProgram(programDir + "/" + name, gameDir, redirect, terminalFile, display, closedAtLaunch);
}

bool waitForText(const std::string& path, const std::string& text, int milliseconds)
{
    for (int waited = 0; waited < milliseconds; waited += 50) {
        if (readWholeFile(path).find(text) != std::string::npos) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

int waitForExit(pid_t pid, int milliseconds)
{
    int status = 0;
    if (takeEnded(pid, status)) {
        return status;
    }
    // Polls every 20 ms. With 0 milliseconds the loop is skipped, so a status that was not already
    // reaped leads to a kill and -1.
    for (int waited = 0; waited < milliseconds; waited += 20) {
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            return statusOf(status);
        }
        if (ended < 0) {
            // Not a child of ours (any more): nothing to wait for or kill.
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    // The blocking wait reaps the killed child.
    waitpid(pid, nullptr, 0);
    return -1;
}

bool stillRunning(pid_t pid)
{
    int status = 0;
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended == pid) {
        const std::lock_guard<std::mutex> hold(endedLock);
        endedPrograms[pid] = statusOf(status);
    }
    // waitpid returns 0 only while the child runs; an error (-1) counts as not running and stores
    // nothing.
    return ended == 0;
}
