/*
 * Shows a module's upgrade levels by switching scene objects, and passes animation cues on to
 * their events. Each of three lines has a left and a right list indexed by level, and a remembered
 * level that SetLine uses to switch the old pair off before the new one on. The legendary groups
 * are switched whole and remember nothing.
 */
#include "game/castle/visuals/VisualAbilities.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

namespace {

// Switches one level's object of a line; an empty line has nothing to show, and a level the line
// has no object for is a data fault that is reported rather than read past the end.
void SwitchLevel(const std::vector<engine::Ref<engine::Transform>>& line, int lavel, bool on,
                 const engine::GameObject& owner) {
    if (line.empty()) return;
    // A line of three objects accepts levels 0 to 2; level 3 is logged and changes nothing.
    if (lavel < 0 || lavel >= static_cast<int>(line.size())) {
        engine::Debug::LogWarning(engine::Format("VisualAbilities on '{0}': no object for level {1} (the line has {2})",
                                                 owner.name, lavel, line.size()));
        return;
    }
    // An empty slot within the line is skipped without a warning.
    if (engine::Transform* item = line[static_cast<size_t>(lavel)].Get()) item->gameObject()->SetActive(on);
}

void SwitchAll(const std::vector<engine::Ref<engine::Transform>>& items, bool on) {
    for (const auto& ref : items)
        if (engine::Transform* item = ref.Get()) item->gameObject()->SetActive(on);
}

}  // namespace

// shown is the line's own remembered level, passed by reference and updated even when a side has
// no object for it. Asking for the level already shown returns early, so objects switched
// elsewhere are not put right. Each side is checked against its own length.
void VisualAbilities::SetLine(int32_t& shown, int lavel, const std::vector<engine::Ref<engine::Transform>>& left,
                              const std::vector<engine::Ref<engine::Transform>>& right) {
    if (lavel == shown) return;
    SwitchLevel(left, shown, false, *gameObject());
    SwitchLevel(right, shown, false, *gameObject());
    shown = lavel;
    SwitchLevel(left, shown, true, *gameObject());
    SwitchLevel(right, shown, true, *gameObject());
}

void VisualAbilities::SetAutomatic(int lavel) { SetLine(auto_LV, lavel, auto_L, auto_R); }
void VisualAbilities::SetAbility(int lavel) { SetLine(abil_LV, lavel, ability_L, ability_R); }
void VisualAbilities::SetCooldown(int lavel) { SetLine(cool_LV, lavel, cooldown_L, cooldown_R); }

// The two flags are independent, so both groups, one or neither can be on.
void VisualAbilities::SetLegendary(bool type_0, bool type_1) {
    SwitchAll(Legendary_0, type_0);
    SwitchAll(Legendary_1, type_1);
}

void VisualAbilities::Showing_Auto() { anim_Showing_Auto.Invoke(); }
void VisualAbilities::Hiding_Auto() { anim_Hiding_Auto.Invoke(); }
void VisualAbilities::Automatic() { anim_Automatic.Invoke(); }
void VisualAbilities::Showing_Ability() { anim_Showing.Invoke(); }
void VisualAbilities::Hiding_Ability() { anim_Hiding.Invoke(); }
void VisualAbilities::Ability() { anim_Ability.Invoke(); }

}  // namespace game
