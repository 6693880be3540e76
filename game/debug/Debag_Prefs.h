#pragma once
#include "engine/core/Component.h"

namespace game {

// Debug shortcut: one life more or less for the castle, stored, saved and announced by the upgrade
// store. Lives never go below the body line's starting value.
class Debag_Prefs : public engine::Behaviour {
public:
    // One life more.
    void AddLives();
    // One life less, unless that would take the lives below the body line's start.
    void DelLives();
};

}  // namespace game
