#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {
class Transform;
}

namespace game {

class ListenerRecovery;

// A marker that shows while a recovery timer runs and slides from where it was placed toward its
// parent's origin as the recovery progresses.
class VisualizationRecovery : public engine::Behaviour {
public:
    // The timer it shows.
    engine::Ref<game::ListenerRecovery> ListenerRecovery;
    // The marker.
    engine::Ref<engine::Transform> heightObject;
    // The marker's local position when placed, taken on the first frame.
    engine::Vector3 startPosition{0.0f};

    // The timer started: the marker shows.
    void StartTimed();
    // The timer ran out: the marker hides, back at its start.
    void Recovery();
    // Moves the marker by the progress (0..1) toward the local origin.
    void RecoveryProgress(float progress);

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
