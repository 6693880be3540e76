/*
 * Checks how VisualAbilities switches level objects and raises its cues. Lines of objects start
 * switched on and are handed to the component; after the calls their states are read back as a
 * string of ones and zeros. The automatic, ability and cooldown sets go through the same table of
 * cases, each in a new world, so warnings and shown levels do not carry over. The last test covers
 * the two legendary sets and the six cue events.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"
#include "game/castle/visuals/VisualAbilities.h"

namespace {

using Line = std::vector<engine::Ref<engine::Transform>>;

struct VisualsWorld {
    engine::testing::World world;
    // Built from world, so world has to stay declared above it.
    game::VisualAbilities* visuals = world.Create("Visuals")->AddComponent<game::VisualAbilities>();

    // A line of objects, all switched on, so a test sees exactly what was switched off.
    Line Make(int count) {
        Line line;
        for (int i = 0; i < count; ++i) line.emplace_back(world.Create("Level", visuals->transform())->transform());
        return line;
    }
    static std::string States(const Line& line) {
        // One character per object in line order: "011" means object 0 is off and objects 1 and 2
        // are on.
        std::string s;
        for (const auto& t : line) s += t->gameObject()->activeSelf() ? '1' : '0';
        return s;
    }
};

// Levels are set in the order listed; left and right are the states expected after the last one.
struct LevelCase {
    const char* name;
    int leftCount;
    int rightCount;
    std::vector<int> levels;
    const char* left;
    const char* right;
    bool warns;
};

// A new level switches the shown level's objects off and the new level's on, per side; the shown
// level changes nothing; an empty side is left alone; a level a side has no object for is reported.
TEST(VisualAbilities, SwitchesTheObjectsOfTheShownLevel) {
    // A level is an index into the line, and level 0 is shown at the start. Setting 1 and then 2
    // switches off object 0, then object 1, which leaves "001". Setting 5 switches off object 0
    // and warns, as the line has three objects; going back to 1 finds nothing at 5 to switch off,
    // which leaves "011".
    const LevelCase cases[] = {
        {"the shown level", 3, 3, {0}, "111", "111", false},
        {"a new level", 3, 3, {2}, "011", "011", false},
        {"two steps", 3, 3, {1, 2}, "001", "001", false},
        {"empty left side", 0, 3, {1}, "", "011", false},
        {"beyond the line, then back", 3, 3, {5, 1}, "011", "011", true},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass binds one setter, its two lines and its level field, so the checks after the
        // branches are the same for the three sets.
        for (int which = 0; which < 3; ++which) {
            VisualsWorld w;
            Line left = w.Make(c.leftCount), right = w.Make(c.rightCount);
            std::function<void(int)> set;
            int32_t* shown = nullptr;
            if (which == 0) {
                w.visuals->auto_L = left;
                w.visuals->auto_R = right;
                set = [&](int l) { w.visuals->SetAutomatic(l); };
                shown = &w.visuals->auto_LV;
            } else if (which == 1) {
                w.visuals->ability_L = left;
                w.visuals->ability_R = right;
                set = [&](int l) { w.visuals->SetAbility(l); };
                shown = &w.visuals->abil_LV;
            } else {
                w.visuals->cooldown_L = left;
                w.visuals->cooldown_R = right;
                set = [&](int l) { w.visuals->SetCooldown(l); };
                shown = &w.visuals->cool_LV;
            }
            for (int level : c.levels) set(level);
            EXPECT_EQ(VisualsWorld::States(left), c.left);
            EXPECT_EQ(VisualsWorld::States(right), c.right);
            // The component must remember the last level asked for, since the next call uses it to
            // know what to switch off.
            EXPECT_EQ(*shown, c.levels.back());
            // An empty side gives no warning; a filled side without an object at that level does.
            EXPECT_EQ(w.world.Logged(engine::LogType::Warning, "VisualAbilities"), c.warns);
        }
    }
}

// The legendary sets follow their flags; each cue invokes its own list only.
TEST(VisualAbilities, LegendarySetsAndCues) {
    VisualsWorld w;
    w.visuals->Legendary_0 = w.Make(2);
    w.visuals->Legendary_1 = w.Make(1);
    // Both sets begin switched on, so this call proves switching off for the first set, and the
    // swapped call proves that it comes back on.
    w.visuals->SetLegendary(false, true);
    EXPECT_EQ(VisualsWorld::States(w.visuals->Legendary_0), "00");
    EXPECT_EQ(VisualsWorld::States(w.visuals->Legendary_1), "1");
    w.visuals->SetLegendary(true, false);
    EXPECT_EQ(VisualsWorld::States(w.visuals->Legendary_0), "11");
    EXPECT_EQ(VisualsWorld::States(w.visuals->Legendary_1), "0");

    // Each listener adds its own letter, so the string records which lists were invoked and in
    // what order.
    std::string heard;
    w.visuals->anim_Showing_Auto.AddListener([&] { heard += "a"; });
    w.visuals->anim_Hiding_Auto.AddListener([&] { heard += "b"; });
    w.visuals->anim_Automatic.AddListener([&] { heard += "c"; });
    w.visuals->anim_Showing.AddListener([&] { heard += "d"; });
    w.visuals->anim_Hiding.AddListener([&] { heard += "e"; });
    w.visuals->anim_Ability.AddListener([&] { heard += "f"; });
    // The cues are called in the reverse order of the listeners above. A cue that raised a wrong
    // list, or a second one, would change or lengthen "fedcba".
    w.visuals->Ability();
    w.visuals->Hiding_Ability();
    w.visuals->Showing_Ability();
    w.visuals->Automatic();
    w.visuals->Hiding_Auto();
    w.visuals->Showing_Auto();
    EXPECT_EQ(heard, "fedcba");
}

}  // namespace
