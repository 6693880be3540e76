#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// The global pause that modal panels and ad playback switch on and off; modules follow its Pause
// callback to shift their cooldown clocks.
class GameCicle : public engine::Behaviour {
public:
    // The pause object of the scene (a later one overwrites it).
    inline static GameCicle* Instance = nullptr;

    // Called with true when a pause starts and false when it ends.
    engine::Event<bool> Pause;
    // True while paused.
    bool pauseStatus = false;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
