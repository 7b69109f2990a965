/*
 * Drives the final boss. spawn gives it a body, full hit points, the skeleton that update and draw
 * use, and its stance indices. Each attack begins in startAttack, which sets attackKind and
 * attackTimer; update counts the timer down and calls strike when it reads HitTime. The laser
 * attack also starts a beam held in laserSteps, laserTick, laserPoint and laserStep, which update
 * advances through stepLaser on a separate clock, blasting cells and hurting a player close by.
 * takeDamage and die choose pain or death stances and cut attacks short.
 */
#include "game/objects/RWColossus.h"

#include "engine/animation/VXSkeleton.h"
#include "game/audio/KTSoundId.h"
#include "game/audio/KTSoundTable.h"
#include "game/level/KTLevelWorld.h"
#include "game/objects/KTMainCharacter.h"
#include "game/objects/KTPhysicsKind.h"
#include "game/start/KTAssets.h"

namespace {

const int HitPoints = 50;
const float HalfSize = 45.0f;
const float InverseMass = 1.0f;
const float Speed = 0.2f;
const float SightRange = 1000.0f;
const float LaserRange = 300.0f;
const float SwingRange = 150.0f;
const float CrushRange = 100.0f;
const int AlertCooldown = 10;
const int AttackCooldown = 100;
const float AttackNudge = 0.2f;
const int LaserTimer = 80;
const int SwingTimer = 50;
const int CrushTimer = 80;
// The attack's hit comes when its timer shows this.
const int HitTime = 10;
const VXVec4 SwingExtent(4.0f, 1.0f, 4.0f, 1.0f);
const VXVec4 CrushExtent(3.0f, 1.0f, 3.0f, 1.0f);
// The laser starts this far above the centre and steps every 6th update
// after a first delay of 76.
const float LaserStartHeight = 50.0f;
const int LaserStartTick = -70;
const int LaserStepInterval = 5;
const VXVec4 LaserStepLocal(0.0f, -5.0f, 8.0f, 1.0f);
const VXVec4 LaserBlastExtent(1.0f, 1.0f, 1.0f, 1.0f);
const float LaserExplosionSpeed = 5.0f;
const int LaserExplosionCount = 50;
// 75 units, squared.
const float LaserHurtDistanceSquared = 5625.0f;

// Values of attackKind; it is 0 until the first attack after spawn.
const int AttackLaser = 1;
const int AttackSwing = 2;
const int AttackCrush = 3;

} // namespace

// Stance indices stay -1 until spawn looks them up, and laserSteps starts at LaserStepCount, which
// update reads as no beam running.
RWColossus::RWColossus()
    : hitPoints(HitPoints),
      attackKind(0),
      laserTick(0),
      laserSteps(LaserStepCount),
      laserPoint(0.0f, 0.0f, 0.0f, 1.0f),
      laserStep(0.0f, 0.0f, 0.0f, 1.0f),
      attackTimer(0),
      skeleton(nullptr),
      growlCounter(0),
      attack1Stance(-1),
      attack2Stance(-1),
      attack3Stance(-1),
      standToLaserStance(-1),
      laserStance(-1),
      laserToStandStance(-1)
{
}

RWColossus::~RWColossus()
{
    // The boss owns its skeleton.
    delete skeleton;
}

void RWColossus::spawn(KTPhysicsWorld* physics, KTLevelWorld* level, KTGameObject* hunted, int flag, int minX,
                       int minZ, int maxX, int maxZ)
{
    spawnBody(VXVec4(HalfSize, HalfSize, HalfSize, 1.0f), InverseMass, KTPhysicsKind::Colossus, true);
    hitPoints = HitPoints;
    initialize(physics, level, hunted, flag, minX, minZ, maxX, maxZ);
    const KTCharacterAssets& character = assets().finalBoss;
    // The old skeleton is deleted first, so a second spawn does not keep the first one.
    delete skeleton;
    skeleton = createSkeleton(character);
    // Four attack ranges, with the swing range filling two entries.
    attackRanges[0] = LaserRange;
    attackRanges[1] = SwingRange;
    attackRanges[2] = SwingRange;
    attackRanges[3] = CrushRange;
    growlCounter = 0;
    attackKind = 0;
    attackTimer = 0;
    lookUpStances(character);
    attack1Stance = stanceIndex(character, "Attack1");
    attack2Stance = stanceIndex(character, "Attack2");
    attack3Stance = stanceIndex(character, "Attack3");
    standToLaserStance = stanceIndex(character, "StandToLaser");
    laserStance = stanceIndex(character, "Laser");
    laserToStandStance = stanceIndex(character, "LaserToStand");
}

void RWColossus::update()
{
    // attackTimer counts down from the attack's timer to 0, and -1 means idle. With SwingTimer 50,
    // strike runs on the 41st update, when the timer reads 10, and the 51st update sees 0.
    if (attackTimer > 0) {
        faceDirection();
        if (attackTimer == HitTime) {
            strike();
        }
        attackTimer -= 1;
    } else if (attackTimer == 0) {
        // Runs once per attack, since the timer then becomes -1; only the laser asks for a closing
        // stance here.
        body.kind = KTPhysicsKind::Colossus;
        attackTimer = -1;
        if (attackKind == AttackLaser) {
            requestStance(skeleton, laserToStandStance);
        }
    }

    // The laser runs on its own clock, also after death once it has begun.
    if (laserSteps < LaserStepCount) {
        laserTick += 1;
        if (laserTick > LaserStepInterval) {
            stepLaser();
        }
    }

    // The boss drops nothing.
    freezeWhenDead(skeleton, deadStance);
    runSkeletonUpdate(skeleton);
}

// For the laser, only the sound plays here, and its damage comes from stepLaser. Swing and crush
// blast the cells around the boss's own position; the swing's sound already played when it
// started.
void RWColossus::strike()
{
    if (attackKind == AttackLaser) {
        playSound(KTSoundId::ColossusAttackFire);
    } else if (attackKind == AttackSwing) {
        if (levelWorld != nullptr) {
            levelWorld->blastCells(levelWorld->chainQueue, position, SwingExtent, false);
        }
    } else if (attackKind == AttackCrush) {
        playSound(KTSoundId::ColossusAttackCrush);
        if (levelWorld != nullptr) {
            levelWorld->blastCells(levelWorld->chainQueue, position, CrushExtent, false);
        }
    }
}

void RWColossus::stepLaser()
{
    laserSteps += 1;
    laserTick = 0;
    // The point moves before the blast, so the first blast lands one step from the start, not at
    // it.
    laserPoint += laserStep;
    if (levelWorld == nullptr) {
        return;
    }
    levelWorld->createExplosion(laserPoint, LaserExplosionSpeed, LaserExplosionCount);
    levelWorld->blastCells(levelWorld->chainQueue, laserPoint, LaserBlastExtent, true);
    KTMainCharacter* player = levelWorld->player;
    if (player == nullptr) {
        return;
    }
    const VXVec4 d = player->position - laserPoint;
    // Written as a negated less-than, so a NaN distance counts as out of reach.
    if (!(d.lengthSquared() < LaserHurtDistanceSquared)) {
        return;
    }
    if (player->health > 0) {
        player->hurt();
    }
    // Along the beam and upward, whatever the player's health.
    player->applyImpulse(VXVec4(laserStep.x(), -laserStep.y(), laserStep.z(), 1.0f));
}

void RWColossus::draw(VXViewState* view, VXShaderProgram* program)
{
    drawSkeleton(skeleton, view, program);
}

void RWColossus::idle()
{
    requestStance(skeleton, standStance);
}

void RWColossus::alert()
{
    playSound(KTSoundId::ColossusSight);
    cooldown = AlertCooldown;
    faceDirection();
}

void RWColossus::wander()
{
    growlStep();
    wanderStep();
    faceDirection();
    walkStanceRule();
}

void RWColossus::pursue()
{
    // A straight line, no path search; standing on the target's x and z it
    // does not move that update.
    VXVec4 u;
    if (unitTowardTargetXZ(u)) {
        runAlong(u);
    }
    faceDirection();
    walkStanceRule();
    growlStep();
}

bool RWColossus::startAttack(int kind, int startEffect, int stance, int timer)
{
    // A boss in pain starts no attack, and the false return tells attack1 not to start a beam.
    if (stanceIs(skeleton, painStance)) {
        return false;
    }
    attackKind = kind;
    playSound(startEffect);
    // Facing the dominant axis toward the target and centring on the cell line the attack up with
    // the grid.
    moveDirection = dominantAxis(offsetToTargetXZ());
    faceDirection();
    centreOnCell();
    requestStance(skeleton, stance);
    cooldown = AttackCooldown;
    attackInProgress = false;
    attackTimer = timer;
    faceDirection();
    VXVec4 u;
    if (unitTowardTargetXZ(u)) {
        // A small push toward the target, skipped when the boss stands on the target's x and z.
        u *= AttackNudge;
        applyImpulse(u);
    }
    return true;
}

void RWColossus::attack1()
{
    // Passes -1 as the stance; the StandToLaser stance is asked for only when a new beam starts.
    if (!startAttack(AttackLaser, KTSoundId::ColossusAttackStart, -1, LaserTimer)) {
        return;
    }
    // One laser at a time.
    if (laserSteps < LaserStepCount) {
        // The attack has already started by now, with its timer and sound, even though no new beam
        // follows.
        return;
    }
    requestStance(skeleton, standToLaserStance);
    laserSteps = 0;
    laserTick = LaserStartTick;
    laserPoint = position + VXVec4(0.0f, LaserStartHeight, 0.0f, 1.0f);
    laserPoint.w() = 1.0f;
    // The step is LaserStepLocal turned by the boss's orientation, so the beam follows the way the
    // boss faces.
    laserStep = orientation.rotate(LaserStepLocal);
    laserStep.w() = 1.0f;
}

void RWColossus::attack2()
{
    startAttack(AttackSwing, KTSoundId::ColossusAttackSwing, attack2Stance, SwingTimer);
}

void RWColossus::attack3()
{
    startAttack(AttackCrush, KTSoundId::ColossusAttackMelee, attack1Stance, CrushTimer);
}

void RWColossus::takeDamage(int amount)
{
    hitPoints -= amount;
    if (hitPoints <= 0) {
        die();
        return;
    }
    playSound(KTSoundId::ColossusPain);
    // No pain stance is asked for during any attack or laser stance, so damage does not break an
    // attack's animation; hit points still drop.
    const int attackStances[] = {attack1Stance, attack2Stance,       attack3Stance,
                                 standToLaserStance, laserStance, laserToStandStance};
    for (int stance : attackStances) {
        if (stanceIs(skeleton, stance)) {
            return;
        }
    }
    requestStance(skeleton, painStance);
}

void RWColossus::die()
{
    // Keeps further damage after death from replaying the death sound and stance.
    if (dead) {
        return;
    }
    playSound(KTSoundId::ColossusDeath);
    dead = true;
    state = QMState::Dead;
    // A dead boss strikes nothing: an attack in progress is dropped, its hit
    // with it, and so is a laser that has not taken its first step. A beam
    // already under way runs out, as a missile in flight does.
    attackTimer = -1;
    if (laserSteps == 0) {
        laserSteps = LaserStepCount;
    }
    requestStance(skeleton, deathStance);
}

float RWColossus::walkSpeed()
{
    return Speed;
}

// Running is no faster than walking.
float RWColossus::runSpeed()
{
    return Speed;
}

float RWColossus::sightRange()
{
    return SightRange;
}

bool RWColossus::hasLineOfSight()
{
    // Always reports sight, whatever lies between the boss and its target.
    return true;
}

void RWColossus::growlStep()
{
    // growl decides from growlCounter when the sound plays.
    if (growl(growlCounter)) {
        playSound(KTSoundId::ColossusActive);
    }
}

void RWColossus::walkStanceRule()
{
    applyWalkStanceRule(skeleton, QMWalkStances{standStance, walkToStandStance, attack1Stance, attack2Stance,
                                                deathStance, standToWalkStance});
}
