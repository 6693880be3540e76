#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

class ListenerRecovery;

// A label counting down the seconds a recovery timer has left.
class VisualizationTimerRecovery : public engine::Behaviour {
public:
    // The timer it shows.
    engine::Ref<game::ListenerRecovery> ListenerRecovery;
    // The label.
    engine::Ref<engine::Text> text_ReversTimer;

    // Shows the time left.
    void RecoveryTimer(float timeRemaining);
    // "1h 2m 5s", "1m 0s" or "59s" of whole seconds, not padded.
    static std::string FormatTime(float timeRemaining);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
