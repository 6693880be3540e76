#pragma once
#include <memory>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/Types.h"

namespace engine {
class BoxCollider;
class GameObject;
class Rigidbody;
class SphereCollider;
class Transform;
}  // namespace engine

namespace game {
class ChassisData;
class WheelsChassis;
}  // namespace game

namespace content {

// Name of the player castle template.
inline constexpr const char* kPlayerCastleTemplateName = "Player Castle";

// What tells the wheeled chassis lines and their levels apart.
struct WheelsLook {
    // Template name before the level.
    std::string name;
    // Colour of the chassis frame.
    engine::Color frame;
    // Colour of the wheels.
    engine::Color wheels;
    // Speed added while boosting.
    float boostPower = 5.0f;
    // Torque factor of steering.
    float turnSpeed = 0.05f;
    // Boost stamina in seconds.
    float maxBoostTime = 3.0f;
};

// The frame's body and the hidden sphere a castle drives on, under a template's root.
struct SphereDrive {
    engine::Rigidbody* body = nullptr;
    engine::Rigidbody* sphere = nullptr;
    engine::SphereCollider* collider = nullptr;
};
SphereDrive AddSphereDrive(engine::GameObject& root);
// The chassis component rolling that sphere over the ground, with the castle body on bodyPoint; the
// handling (turn, acceleration, boost) is the caller's.
game::WheelsChassis* AddSphereDriveChassis(engine::GameObject& root, const SphereDrive& drive, int level,
                                           const std::shared_ptr<game::ChassisData>& record,
                                           engine::Transform* bodyPoint);
// The wheeled chassis of a level on a template's root: frame body, drive sphere, frame and wheels
// and the body point; no entity.
game::WheelsChassis* BuildWheelsChassis(engine::GameObject& root, const WheelsLook& look, int level,
                                        const std::shared_ptr<game::ChassisData>& record);
// A trigger box on the root (the entity's object) on the given layer, so the other side's scans
// and blasts find the chassis entity through it.
engine::BoxCollider* AddTargetBox(engine::GameObject& root, int layer, const engine::Vector3& size);
// One level of a wheeled chassis: the frame rides on a hidden drive sphere, four wheels turn with
// it, the castle body sits on its body point. The record is named weakly (it owns its templates).
engine::Prefab WheelsChassisTemplate(const WheelsLook& look, int level, const std::weak_ptr<game::ChassisData>& record);
// The player's castle body of a castle level: a keep with corner towers, larger and brighter per
// level; its mounts, stamina point and camera distance.
engine::Prefab PlayerCastleBodyTemplate(int level);
// The player castle: the castle itself, its steering input and its carried tank.
engine::Prefab PlayerCastleTemplate();

}  // namespace content
