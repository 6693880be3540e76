#pragma once
#include "engine/async/Routine.h"
#include "engine/async/RoutineHandle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

// A screen button that hangs over a point of the world, placed at the end of every frame through the
// main camera while it follows that point. It hides while the point is behind the camera.
class ZoneQuestButton : public engine::Behaviour {
public:
    // The button's on-screen object.
    engine::Ref<engine::GameObject> _button_UI;
    // Screen offset added to the followed point.
    engine::Vector3 _offset{0.0f, 300.0f, 0.0f};
    // The world point followed.
    engine::Ref<engine::GameObject> target;
    // The running follow routine, or none.
    engine::RoutineHandle tracking;
    // The scene's main camera, taken on the first frame.
    engine::Ref<engine::Camera> mainCamera;
    // Last screen position of the target.
    engine::Vector3 screenPos{0.0f};

    // Starts following a point; while one is followed, another is ignored.
    void ShowButtonInGame(engine::GameObject* _target);
    // Starts following the remembered point again, unless already following.
    void ShowButtonInGame();
    // Stops following and hides the button; nothing while not following.
    void CloseButtonInGame();
    // True while the follow routine runs.
    bool IsFollowing() const { return tracking.IsRunning(); }

protected:
    void Start() override;

private:
    engine::Routine Follow();
    // Places the button over the target once; hides it while the target is behind the camera.
    void Place();
};

}  // namespace game
