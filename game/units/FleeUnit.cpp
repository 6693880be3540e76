/*
 * Answers slot questions from the stored group reference and Index; a null group never matches.
 */
#include "game/units/FleeUnit.h"

#include "game/units/RefillingGroup.h"

namespace game {

RefillingGroup* FleeUnit::Group() const { return groupController.Get(); }

bool FleeUnit::Holds(const RefillingGroup* group, int index) const {
    return group && groupController.Get() == group && Index == index;
}

}  // namespace game
