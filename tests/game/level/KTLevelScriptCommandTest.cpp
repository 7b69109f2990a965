/*
 * Runs level scripts through the world's own reader and checks what appears in a live world: which
 * class each command word makes, where script cells land, and how the player, help signs, walls
 * and For loops behave. Each test writes a script into a temporary directory, parses it, then
 * inspects the world's object map and the log captured during the parse. Script x becomes world x,
 * script z becomes world y (up) and script y becomes world z, at 30 units a cell. Blocks sit at
 * cell centres; AI enemies, generic enemies and signs use other offsets. The later tests hit the
 * per-file limits on objects, AI enemies and scripted creatures, and check that empty ranges or a
 * reader with no world make nothing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "WorldFixture.h"
#include "engine/core/VXLog.h"
#include "support/TempDir.h"
#include "engine/render/VXTexture.h"
#include "game/level/KTLevelFileReader.h"
#include "game/objects/KTEnemy.h"
#include "game/objects/KTPickup.h"
#include "game/objects/KTPhysicsKind.h"
#include "game/objects/QMZealot.h"
#include "game/objects/RWAnubis.h"
#include "game/objects/RWColossus.h"
#include "game/objects/RWCreeper.h"
#include "game/objects/RWReaper.h"
#include "game/start/KTAssets.h"

namespace {

// Scripts run by the world's own reader into a real world.
class ScriptCommands : public LevelWorldTest {
protected:
    // Owns the directory the scripts are written into, for the fixture's lifetime.
    TempDir dir;

    // Nothing is reset between calls here. Tests call world->clear() themselves before a script
    // whose objects must be counted alone.
    std::string script(const std::string& text)
    {
        VXLogCapture logged;
        world->scriptReader->parseFile(dir.write("level.txt", text));
        return logged.text();
    }

    // The objects the script made, in id order (the player excluded).
    std::vector<KTGameObject*> made() const
    {
        std::vector<KTGameObject*> objects;
        // The player lives in the same map, so it is left out by pointer. The whole-level test
        // relies on this order matching creation order.
        for (auto& entry : world->objectMap) {
            if (entry.second != &player) {
                objects.push_back(entry.second);
            }
        }
        return objects;
    }

    // Expects exactly one made object. A wrong class or an empty world gives nullptr. With several
    // objects the count check fails, but the first object is still returned, because EXPECT does
    // not stop the test.
    template <class T> T* only()
    {
        std::vector<KTGameObject*> objects = made();
        EXPECT_EQ(objects.size(), 1u);
        return objects.empty() ? nullptr : dynamic_cast<T*>(objects[0]);
    }

    // A null object fails the assertion and returns from this helper only; the calling test goes
    // on.
    static void expectAt(const KTGameObject* object, float x, float y, float z)
    {
        ASSERT_NE(object, nullptr);
        EXPECT_FLOAT_EQ(object->position.x(), x);
        EXPECT_FLOAT_EQ(object->position.y(), y);
        EXPECT_FLOAT_EQ(object->position.z(), z);
    }
};

} // namespace

TEST_F(ScriptCommands, BlocksTakeColourKeysAndTheCursor)
{
    // Worked through: x 2, y 3, z 1 give (15 + 30*2, 15 + 30*1, 15 + 30*3) = (75, 45, 105).
    script("x 2\ny 3\nz 1\nCreate_Block\n");
    KTBlock* grey = only<KTBlock>();
    ASSERT_NE(grey, nullptr);
    // No colour word gives type 4, the same type Add_Walls gives its walls.
    EXPECT_EQ(grey->blockType, 4);
    // Cell centre of script cell (2, 3, 1): y is up in the world.
    expectAt(grey, 75, 45, 105);

    world->clear();
    // Arguments fill x, y and z in order, and the trailing word picks the colour. Script (1, 2, 3)
    // lands at (45, 105, 75) because script z becomes world y.
    script("Create_Block 1 2 3 blue\n");
    KTBlock* blue = only<KTBlock>();
    ASSERT_NE(blue, nullptr);
    EXPECT_EQ(blue->blockType, 1);
    expectAt(blue, 45, 105, 75);

    // "red" in the first place is a number (0), not a colour.
    world->clear();
    script("Create_Block red\n");
    ASSERT_NE(only<KTBlock>(), nullptr);
    EXPECT_EQ(only<KTBlock>()->blockType, 4);

    // A CR LF line keeps its last word clean: blue, not acid.
    world->clear();
    script("Create_Block 1 2 3 blue\r\n");
    EXPECT_EQ(only<KTBlock>()->blockType, 1);

    world->clear();
    // As a colour key, target gives type 12.
    script("block color target\n");
    EXPECT_EQ(only<KTBlock>()->blockType, 12);
    world->clear();
    // The target command gives type 7 instead. Script (1, 2, 0) puts it at (45, 15, 75).
    script("target 1 2 0 0\n");
    EXPECT_EQ(only<KTBlock>()->blockType, 7);
    expectAt(only<KTBlock>(), 45, 15, 75);
}

TEST_F(ScriptCommands, ColumnsAndFilledBoxes)
{
    // Script (2, 3, 0) with a last argument of 4 gives five blocks, counting both ends. They rise
    // 30 units a block from world y 15, all of type 0.
    script("red 2 3 0 4\n");
    std::vector<KTGameObject*> column = made();
    ASSERT_EQ(column.size(), 5u);
    for (size_t i = 0; i < column.size(); ++i) {
        EXPECT_EQ(dynamic_cast<KTBlock*>(column[i])->blockType, 0);
        expectAt(column[i], 75, 15 + 30.0f * i, 105);
    }

    world->clear();
    // Each range is named by a key, and 'to' is optional, so 'y 0 1' means 0 to 1. Ends are
    // inclusive: 3 x 2 x 1 = 6 blocks. Black gives type 5.
    script("Fill_Area x 0 to 2 y 0 1 z 0 0 color black\n");
    std::vector<KTGameObject*> box = made();
    ASSERT_EQ(box.size(), 6u);
    // x outermost, z innermost.
    expectAt(box[0], 15, 15, 15);
    // box[1] differs from box[0] only in world z, which is script y, so y is the middle loop.
    expectAt(box[1], 15, 15, 45);
    expectAt(box[2], 45, 15, 15);
    for (KTGameObject* object : box) {
        EXPECT_EQ(dynamic_cast<KTBlock*>(object)->blockType, 5);
    }

    world->clear();
    // A low end above the high end makes an empty range, and with it an empty box.
    script("Fill_Area x 3 1\n");
    EXPECT_TRUE(made().empty());
    // Bare ranges: the step's own word is the low end.
    script("fill 1 to 1 2 2 0 0 green\n");
    ASSERT_EQ(made().size(), 1u);
    EXPECT_EQ(dynamic_cast<KTBlock*>(made()[0])->blockType, 2);
    // The x range 1 to 1 is followed by bare pairs 2 2 and 0 0, giving the single cell (1, 2, 0).
    expectAt(made()[0], 45, 15, 75);
}

TEST_F(ScriptCommands, AIEnemiesByWordWithTheirRoamingRectangle)
{
    // With no type word the reader makes a zealot with spawnFlag 1 and a roaming rectangle from
    // (0, 0) to (20, 20).
    script("Create_AI\n");
    QMZealot* zealot = only<QMZealot>();
    ASSERT_NE(zealot, nullptr);
    EXPECT_EQ(zealot->spawnFlag, 1);
    EXPECT_EQ(zealot->roamMinX, 0);
    EXPECT_EQ(zealot->roamMinZ, 0);
    EXPECT_EQ(zealot->roamMaxX, 20);
    EXPECT_EQ(zealot->roamMaxZ, 20);

    world->clear();
    // Type words and command words pick the class: oni a reaper, dragon an anubis, finalboss a
    // colossus, and the creeper command a creeper.
    script("Create_AI type oni\n");
    EXPECT_NE(only<RWReaper>(), nullptr);
    world->clear();
    script("AI type dragon\n");
    EXPECT_NE(only<RWAnubis>(), nullptr);
    world->clear();
    script("ai type finalboss\n");
    EXPECT_NE(only<RWColossus>(), nullptr);
    world->clear();
    script("creeper 1 1 0 0 0 5 5\n");
    EXPECT_NE(only<RWCreeper>(), nullptr);

    world->clear();
    script("anubis 3 4 0 0 0 19 19\n");
    RWAnubis* anubis = only<RWAnubis>();
    ASSERT_NE(anubis, nullptr);
    // No half cell on the world's z axis.
    expectAt(anubis, 105, 15, 120);
    // Script (3, 4, 0) gives world x 15 + 90 = 105 and y 15, but world z 30 * 4 = 120. The last
    // two arguments become roamMaxX and roamMaxZ.
    EXPECT_EQ(anubis->roamMaxX, 19);
    EXPECT_EQ(anubis->roamMaxZ, 19);
}

TEST_F(ScriptCommands, EnemiesElevatorsAndPickups)
{
    script("Create_Enemy 2 2 0\n");
    KTEnemy* pet = only<KTEnemy>();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->enemyKind, 0);

    world->clear();
    // 'type blob' gives kind 3, and the position is taken from the cursor lines.
    script("x 4\ny 1\nCreate_Enemy type blob\n");
    ASSERT_NE(only<KTEnemy>(), nullptr);
    EXPECT_EQ(only<KTEnemy>()->enemyKind, 3);

    // Elevator and yellowblock act alike: kind 2, the last argument as topCell, and home at the
    // centre of script cell (5, 5, 0), which is (165, 15, 165).
    for (const char* command : { "Elevator 5 5 0 3\n", "yellowblock 5 5 0 3\n" }) {
        world->clear();
        script(command);
        KTEnemy* elevator = only<KTEnemy>();
        ASSERT_NE(elevator, nullptr);
        EXPECT_EQ(elevator->enemyKind, 2);
        EXPECT_EQ(elevator->topCell, 3);
        EXPECT_FLOAT_EQ(elevator->home.x(), 165);
        EXPECT_FLOAT_EQ(elevator->home.y(), 15);
        EXPECT_FLOAT_EQ(elevator->home.z(), 165);
    }

    world->clear();
    // blueammo makes a grey pickup, and so does an item of type purple. destroy and redammo each
    // make their own pickup class.
    script("blueammo 1 1 0 0\n");
    expectAt(only<RWGrayAmmoPickup>(), 45, 15, 45);
    world->clear();
    script("Create_Item 2 2 0 destroy\n");
    EXPECT_NE(only<RWDestroyAmmoPickup>(), nullptr);
    world->clear();
    script("ammo type redammo\n");
    EXPECT_NE(only<RWRedAmmoPickup>(), nullptr);
    world->clear();
    script("item type purple\n");
    EXPECT_NE(only<RWGrayAmmoPickup>(), nullptr);
}

TEST_F(ScriptCommands, PlayerPlacementAndItsCounters)
{
    // Create_Player moves the existing player rather than making an object. After x, y and z come
    // grey and destroy ammo.
    script("Create_Player 2 3 0 10 5\n");
    EXPECT_FLOAT_EQ(player.position.x(), 75);
    EXPECT_FLOAT_EQ(player.position.y(), 15);
    EXPECT_FLOAT_EQ(player.position.z(), 105);
    EXPECT_EQ(player.greyAmmo, 10);
    EXPECT_EQ(player.destroyAmmo, 5);
    EXPECT_EQ(player.redAmmo, 0);

    // A key/value pair overrides one coordinate: x 2 replaces the cursor's 4, while z 1 and y 5
    // still come from the cursor, giving (75, 45, 165).
    script("x 4\ny 5\nz 1\nCreate_Player grey 10 x 2\n");
    EXPECT_FLOAT_EQ(player.position.x(), 75);
    EXPECT_FLOAT_EQ(player.position.y(), 45);
    EXPECT_FLOAT_EQ(player.position.z(), 165);
    EXPECT_EQ(player.greyAmmo, 10);

    // A key in step 0, then a bare value in step 1.
    script("Create_Player z 1 7\n");
    EXPECT_FLOAT_EQ(player.position.y(), 45);
    // The bare 7 fills step 1, the y slot, so world z is 15 + 30 * 7 = 225. World y 45 comes from
    // z 1.
    EXPECT_FLOAT_EQ(player.position.z(), 225);

    // zelk and hero read one extra argument after z, before the ammo counts. zelk 2 3 0 0 10 5 1
    // gives 10, 5, 1. hero 2 3 0 10 5 1 uses up the 10 there, leaving grey 5, destroy 1 and red 0.
    script("zelk 2 3 0 0 10 5 1\n");
    EXPECT_FLOAT_EQ(player.position.x(), 75);
    EXPECT_EQ(player.greyAmmo, 10);
    EXPECT_EQ(player.destroyAmmo, 5);
    EXPECT_EQ(player.redAmmo, 1);
    script("hero 2 3 0 10 5 1\n");
    EXPECT_EQ(player.greyAmmo, 5);
    EXPECT_EQ(player.destroyAmmo, 1);
    EXPECT_EQ(player.redAmmo, 0);
    EXPECT_TRUE(made().empty());
}

TEST_F(ScriptCommands, HelpSignsFindTheirImageByName)
{
    VXTexture goal;
    // The name is registered only around the parse and removed before any assertion, so a failing
    // check cannot leave a pointer to this stack texture in the shared assets.
    assets().helpImages["goal"] = &goal;
    std::string out = script("Texture 2 3 1 40 goal\nTexture 0.5 0 0 10 nothing\n");
    assets().helpImages.clear();
    EXPECT_NE(out.find("READ FILE goal\n"), std::string::npos);
    ASSERT_EQ(world->helpSigns.size(), 2u);
    const KTHelpSign& sign = world->helpSigns[0];
    EXPECT_TRUE(sign.active);
    // Signs use cell corners, not centres: script (2, 3, 1) gives (60, 30, 90). The fourth number
    // is the radius.
    EXPECT_FLOAT_EQ(sign.position.x(), 60);
    EXPECT_FLOAT_EQ(sign.position.y(), 30);
    EXPECT_FLOAT_EQ(sign.position.z(), 90);
    EXPECT_FLOAT_EQ(sign.radius, 40);
    EXPECT_EQ(sign.texture, &goal);
    // Coordinates may be fractional: x 0.5 gives 15. An unknown image name still makes a sign,
    // with a null texture.
    EXPECT_FLOAT_EQ(world->helpSigns[1].position.x(), 15);
    EXPECT_EQ(world->helpSigns[1].texture, nullptr);
}

TEST_F(ScriptCommands, WallsLineTheBorderOnceAndResetTheCursor)
{
    script("Length 4\nWidth 3\nHeight 2\nx 2\nAdd_Walls\n");
    KTLevelFileReader& reader = *world->scriptReader;
    // The x 2 set before Add_Walls is not kept: afterwards the whole cursor reads 0.
    EXPECT_EQ(reader.cursorX, 0);
    EXPECT_EQ(reader.cursorY, 0);
    EXPECT_EQ(reader.cursorZ, 0);
    // Border of a 4 x 3 floor: 10 cells per layer, two layers.
    std::vector<KTGameObject*> walls = made();
    ASSERT_EQ(walls.size(), 20u);
    std::set<std::tuple<int, int, int>> cells;
    for (KTGameObject* wall : walls) {
        EXPECT_EQ(dynamic_cast<KTBlock*>(wall)->blockType, 4);
        // Integer division maps each centre back to its cell, since 15 / 30 = 0 and 45 / 30 = 1.
        // World y is the layer and world z is script y, hence the swapped names.
        int cx = static_cast<int>(wall->position.x()) / 30;
        int cz = static_cast<int>(wall->position.y()) / 30;
        int cy = static_cast<int>(wall->position.z()) / 30;
        // Length 4 spans x 0 to 3 and Width 3 spans script y 0 to 2, so every wall must touch one
        // of those edges.
        EXPECT_TRUE(cx == 0 || cx == 3 || cy == 0 || cy == 2);
        cells.insert(std::make_tuple(cx, cy, cz));
    }
    // Twenty distinct cells means no corner is laid twice.
    EXPECT_EQ(cells.size(), 20u);
}

TEST_F(ScriptCommands, AWholeLevelFromOneScript)
{
    VXTexture help;
    assets().helpImages["help"] = &help;
    // For 1 to 3 repeats only the next line, with loop_count 1 and then 2, so two blue blocks are
    // made at script x 1 and 2. The goal after it is made once.
    const std::string out = script("Level Courtyard\n"
                                   "Length 6\nWidth 6\nHeight 3\n"
                                   "# the floor row and a goal on it\n"
                                   "Fill_Area x 0 to 5 y 0 to 0 z 0 to 0 color grey\n"
                                   "For 1 to 3\n"
                                   "Create_Block loop_count 2 0 blue\n"
                                   "goal 5 5 0 0\n"
                                   "Create_Player 1 1 1 3 2\n"
                                   "Elevator 4 4 0 2\n"
                                   "redammo 2 4 0\n"
                                   "reaper 3 3 0 1 1 5 5\n"
                                   "x 2\ny 5\n"
                                   "Create_Enemy type shooter\n"
                                   "Pet 0 5 0\n"
                                   "Create_AI 4 1 0 creeper\n"
                                   "destroyammo 0 0 1\n"
                                   "Texture 1.5 2 0 25 help\n");
    assets().helpImages.clear();

    // Class, world position once set up, and physics kind, in creation order.
    enum Class { Block, Enemy, Reaper, Creeper, RedAmmo, DestroyAmmo };
    struct Expected {
        Class what;
        float x, y, z;
        int kind;
    };
    // Traced from the script: reaper 3 3 0 gives (105, 15, 90), with world z at 30 * 3. The
    // shooter takes cursor x 2, y 5 and z 0, giving (60, 0, 150) with no half cell anywhere.
    std::vector<Expected> expected;
    for (int cx = 0; cx < 6; ++cx) {
        expected.push_back({ Block, 15 + 30.0f * cx, 15, 15, KTPhysicsKind::PlainBlock });
    }
    expected.push_back({ Block, 45, 15, 75, KTPhysicsKind::BlueBlock });
    expected.push_back({ Block, 75, 15, 75, KTPhysicsKind::BlueBlock });
    expected.push_back({ Block, 165, 15, 165, KTPhysicsKind::GoalBlock });
    expected.push_back({ Enemy, 135, 15, 135, KTPhysicsKind::Elevator });
    expected.push_back({ RedAmmo, 75, 15, 135, KTPhysicsKind::Pickup });
    // AI enemies stand on the cell's edge along the world's z.
    expected.push_back({ Reaper, 105, 15, 90, KTPhysicsKind::Reaper });
    // Generic enemies keep the cell's corner.
    expected.push_back({ Enemy, 60, 0, 150, KTPhysicsKind::PetOrShooter });
    // Pet 0 5 0 lands at the corner (0, 0, 150).
    expected.push_back({ Enemy, 0, 0, 150, KTPhysicsKind::PetOrShooter });
    // Create_AI at script (4, 1, 0) with the creeper word gives (135, 15, 30).
    expected.push_back({ Creeper, 135, 15, 30, KTPhysicsKind::Creeper });
    expected.push_back({ DestroyAmmo, 15, 45, 15, KTPhysicsKind::Pickup });

    std::vector<KTGameObject*> objects = made();
    ASSERT_EQ(objects.size(), expected.size());
    for (size_t i = 0; i < objects.size(); ++i) {
        SCOPED_TRACE("object " + std::to_string(i));
        KTGameObject* object = objects[i];
        switch (expected[i].what) {
        case Block: EXPECT_NE(dynamic_cast<KTBlock*>(object), nullptr); break;
        case Enemy: EXPECT_NE(dynamic_cast<KTEnemy*>(object), nullptr); break;
        case Reaper: EXPECT_NE(dynamic_cast<RWReaper*>(object), nullptr); break;
        case Creeper: EXPECT_NE(dynamic_cast<RWCreeper*>(object), nullptr); break;
        case RedAmmo: EXPECT_NE(dynamic_cast<RWRedAmmoPickup*>(object), nullptr); break;
        case DestroyAmmo: EXPECT_NE(dynamic_cast<RWDestroyAmmoPickup*>(object), nullptr); break;
        }
        expectAt(object, expected[i].x, expected[i].y, expected[i].z);
        EXPECT_EQ(object->body.kind, expected[i].kind);
    }
    // Indexes follow the list above: 9 is the elevator, 12 the shooter (kind 1) and 13 the pet
    // (kind 0).
    EXPECT_EQ(dynamic_cast<KTEnemy*>(objects[9])->topCell, 2);
    EXPECT_EQ(dynamic_cast<KTEnemy*>(objects[12])->enemyKind, 1);
    EXPECT_EQ(dynamic_cast<KTEnemy*>(objects[13])->enemyKind, 0);
    // Map keys and body ids advance together.
    for (auto& entry : world->objectMap) {
        EXPECT_EQ(entry.first, entry.second->objectId);
        EXPECT_EQ(entry.first, entry.second->body.id);
    }
    EXPECT_EQ(world->scriptReader->levelName, "Courtyard");
    // Create_Player 1 1 1 3 2 puts the player at the centre of that cell, with grey 3 and destroy
    // 2.
    EXPECT_FLOAT_EQ(player.position.x(), 45);
    EXPECT_FLOAT_EQ(player.position.y(), 45);
    EXPECT_FLOAT_EQ(player.position.z(), 45);
    EXPECT_EQ(player.greyAmmo, 3);
    EXPECT_EQ(player.destroyAmmo, 2);
    EXPECT_EQ(player.redAmmo, 0);
    ASSERT_EQ(world->helpSigns.size(), 1u);
    // Texture 1.5 2 0 gives world x 30 * 1.5 = 45 and world z 30 * 2 = 60.
    EXPECT_FLOAT_EQ(world->helpSigns[0].position.x(), 45);
    EXPECT_FLOAT_EQ(world->helpSigns[0].position.z(), 60);
    EXPECT_EQ(world->helpSigns[0].texture, &help);
    // Only the comment is echoed, with its empty line.
    EXPECT_NE(out.find("# the floor row and a goal on it\n\n"), std::string::npos) << out;
    EXPECT_NE(out.find("READ FILE help\n"), std::string::npos) << out;
}

TEST_F(ScriptCommands, RunawayCreationIsCutShort)
{
    // Each range spans billions of cells, so only the object limit ends the fill. The Level line
    // supplies the name in the warning.
    std::string out = script("Level Flood\nFill_Area x 0 to 2000000000 y 0 to 2000000000 z 0 to 5\n"
                             "Create_Block 1 1 1\n");
    // The Create_Block after the flood adds nothing: the count stays at the limit for the rest of
    // the file.
    EXPECT_EQ(made().size(), static_cast<size_t>(KTLevelFileReader::MaxCreatedObjects));
    EXPECT_NE(out.find("TOO MANY OBJECTS IN LEVEL Flood"), std::string::npos);
    // A new file starts counting again.
    world->clear();
    script("Create_Block 1 1 1\n");
    EXPECT_EQ(made().size(), 1u);
}

TEST_F(ScriptCommands, HugeEmptyBoxesAndFloorlessWallsMakeNothingAtOnce)
{
    // One empty range empties the whole box, however long the others are.
    script("Fill_Area x 0 to 2000000000 y 0 to 2000000000 z 1 0\n"
           "Fill_Area x 0 to 2000000000 y 5 0 z 0 to 2000000000\n");
    EXPECT_TRUE(made().empty());
    // A zero Length gives a floor with no border cells, so Add_Walls makes nothing even with a
    // huge Height.
    script("Length 0\nWidth 5\nHeight 2000000000\nAdd_Walls\n");
    EXPECT_TRUE(made().empty());

    // Walls cut short by the object limit still leave the cursor at the origin.
    const std::string out =
        script("Level Maze\nLength 2000000000\nWidth 2000000000\nHeight 5\nx 3\ny 4\nz 1\nAdd_Walls\n");
    EXPECT_EQ(made().size(), static_cast<size_t>(KTLevelFileReader::MaxCreatedObjects));
    EXPECT_NE(out.find("TOO MANY OBJECTS IN LEVEL Maze"), std::string::npos);
    const KTLevelFileReader& reader = *world->scriptReader;
    EXPECT_EQ(reader.cursorX, 0);
    EXPECT_EQ(reader.cursorY, 0);
    EXPECT_EQ(reader.cursorZ, 0);
}

TEST(ScriptCommandsWithoutAWorld, CreatingCommandsMakeNothingAndReturn)
{
    TempDir dir;
    KTLevelFileReader reader;
    VXLogCapture logged;
    // No world is given to this reader, and every range spans billions of cells, so each creating
    // command must return without making or walking anything.
    reader.parseFile(dir.write("level.txt",
                               "Fill_Area x 0 to 2000000000 y 0 to 2000000000 z 0 to 2000000000\n"
                               "red 0 0 -2000000000 2000000000\n"
                               "Length 2000000000\nWidth 2000000000\nHeight 2000000000\nAdd_Walls\n"
                               "Create_Player 1 1 1\nTexture 1 1 1 1 goal\nanubis 1 1 0 0 0 5 5\n"));
    const std::string out = logged.text();
    // Only the file's final empty line, echoed.
    EXPECT_EQ(out, "\n\n");
    EXPECT_EQ(reader.cursorX, 0);
}

TEST_F(ScriptCommands, EmptyRangesAndEmptyWallLayersMakeNothing)
{
    // The outer ranges are huge, the inner ones empty: no block in any of
    // them, and no time spent running through them.
    const auto start = std::chrono::steady_clock::now();
    // Each Fill_Area has an empty range under a huge one. The two-second limit means the empty
    // range must be noticed before the huge one is walked.
    script("Fill_Area x -2000000000 to 2000000000 y 1 to 0 z 0 to 0\n"
           "Fill_Area x 0 to 0 y -2000000000 to 2000000000 z 5 to 4\n"
           "Length 0\nWidth 2\nHeight 2000000000\nAdd_Walls\n"
           "Length -5\nWidth -5\nAdd_Walls\n"
           "Create_Block 1 1 1\n");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    // Only the final Create_Block is made.
    EXPECT_EQ(made().size(), 1u);
}

TEST_F(ScriptCommands, WallsCutShortStillResetTheCursor)
{
    // Height 3 over a huge floor: the border alone passes the object limit.
    std::string out = script("Level Ring\nLength 2000000000\nWidth 2000000000\nHeight 3\nx 3\ny 4\nAdd_Walls\n");
    EXPECT_EQ(made().size(), static_cast<size_t>(KTLevelFileReader::MaxCreatedObjects));
    EXPECT_NE(out.find("TOO MANY OBJECTS IN LEVEL Ring"), std::string::npos);
    EXPECT_EQ(world->scriptReader->cursorX, 0);
    EXPECT_EQ(world->scriptReader->cursorY, 0);
}

TEST_F(ScriptCommands, AIEnemiesHaveALimitOfTheirOwn)
{
    // The first For asks for 130 anubis, more than MaxAIEnemies allows. The enemies, elevators,
    // pet, blob, 10 x 10 floor and ammo after them do not count toward that limit.
    std::string out = script("Level Crowd\nFor 0 To 130\nanubis 3 3 0 0 0 19 19\nFor 0 To 120\nCreate_Enemy 1 1 0\n"
                             "For 0 To 30\nElevator 2 2 0 3\nCreate_Pet 4 4 0\nCreate_Enemy type blob\n"
                             "Fill_Area x 0 to 9 y 0 to 9 z 0 to 0\nammo 5 5 0\n");
    size_t aiEnemies = 0;
    size_t scripted = 0;
    size_t blocks = 0;
    size_t pickups = 0;
    for (KTGameObject* object : made()) {
        aiEnemies += dynamic_cast<QMIntelligence*>(object) != nullptr;
        scripted += dynamic_cast<KTEnemy*>(object) != nullptr;
        blocks += dynamic_cast<KTBlock*>(object) != nullptr;
        pickups += dynamic_cast<KTPickup*>(object) != nullptr;
    }
    // AI enemies are counted through QMIntelligence, apart from KTEnemy. The 152 scripted
    // creatures are 120 plain enemies, 30 elevators, one pet and one blob.
    EXPECT_EQ(aiEnemies, static_cast<size_t>(KTLevelFileReader::MaxAIEnemies));
    // Reported once; scripted enemies, pets, blobs, elevators and what does
    // not move are all made.
    const std::string message = "TOO MANY AI ENEMIES IN LEVEL Crowd\n";
    ASSERT_NE(out.find(message), std::string::npos);
    // A second search, starting just past the first match, finds no other copy.
    EXPECT_EQ(out.find(message, out.find(message) + 1), std::string::npos);
    EXPECT_EQ(scripted, 152u);
    EXPECT_EQ(blocks, 100u);
    EXPECT_EQ(pickups, 1u);

    // A new file starts counting again.
    world->clear();
    script("anubis 3 3 0 0 0 19 19\n");
    EXPECT_EQ(made().size(), 1u);
}

TEST_F(ScriptCommands, ScriptedCreaturesHaveALimitOfTheirOwn)
{
    // 300 of each kind: pets, blobs, elevators, then shooters until the limit.
    std::string out = script("Level Zoo\nFor 0 To 300\nCreate_Pet 1 1 0\nFor 0 To 300\nCreate_Enemy type blob\n"
                             "For 0 To 300\nElevator 2 2 0 3\nFor 0 To 300\nCreate_Enemy 3 3 0 shooter\n"
                             "anubis 3 3 0 0 0 19 19\nFill_Area x 0 to 9 y 0 to 9 z 0 to 0\nammo 5 5 0\n");
    int kinds[4] = {0, 0, 0, 0};
    size_t others = 0;
    for (KTGameObject* object : made()) {
        const KTEnemy* creature = dynamic_cast<KTEnemy*>(object);
        if (creature != nullptr) {
            // enemyKind indexes a four-entry array, so it must lie between 0 and 3 for every
            // creature made here.
            kinds[creature->enemyKind] += 1;
        } else {
            others += 1;
        }
    }
    EXPECT_EQ(kinds[KTEnemy::Pet] + kinds[KTEnemy::Blob] + kinds[KTEnemy::Elevator] + kinds[KTEnemy::Shooter],
              KTLevelFileReader::MaxScriptedCreatures);
    EXPECT_EQ(kinds[KTEnemy::Pet], 300);
    EXPECT_EQ(kinds[KTEnemy::Elevator], 300);
    // Shooters come last, so only they are cut: the limit minus the 900 made before them.
    EXPECT_EQ(kinds[KTEnemy::Shooter], KTLevelFileReader::MaxScriptedCreatures - 3 * 300);
    // Reported once; the AI enemy, the blocks and the pickup after it are made.
    const std::string message = "TOO MANY SCRIPTED CREATURES IN LEVEL Zoo\n";
    ASSERT_NE(out.find(message), std::string::npos);
    EXPECT_EQ(out.find(message, out.find(message) + 1), std::string::npos);
    // The 102 others are one anubis, the 100 blocks of the 10 x 10 fill and one ammo pickup.
    EXPECT_EQ(others, 102u);

    // A new file starts counting again.
    world->clear();
    script("Create_Pet 1 1 0\n");
    EXPECT_EQ(made().size(), 1u);
}
