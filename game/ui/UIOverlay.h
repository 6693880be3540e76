#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class GameManager;

// Keeps the stamina ring over the player castle's stamina point on screen during a run, moved by
// an offset per castle level.
class UIOverlay : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _stamina_UI;
    // Screen offset per castle level (levels past the list take its last entry).
    std::vector<engine::Vector3> _offset_Lv;
    // The follow runs (between the start and the stop of a run).
    bool tracking = false;
    engine::Ref<engine::Camera> mainCamera;
    engine::Vector3 screenPos{0.0f};

    void OnStartGame();
    void OnStopGame();
    // The offset for a castle level; none with an empty list.
    engine::Vector3 OffsetFor(int level) const;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Follow();
    engine::Ref<GameManager> manager;
};

}  // namespace game
