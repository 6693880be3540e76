#pragma once
#include "engine/core/Event.h"

namespace game {

class CastleBodyDate;

// The castle's three basic stats; the castle's health, entity and chassis listen to its events.
// The record never saves itself.
class UpgradeData_Basic {
public:
    // The castle's maximum lives; always held as a whole number.
    float lives = 0.0f;
    // The castle's speed stat.
    float speed = 0.0f;
    // Carrying capacity of the castle's tank.
    float tank = 0.0f;

    // The new lives.
    engine::Event<float> Upgrade_Lives;
    // The new speed.
    engine::Event<float> Upgrade_Speed;
    // The new tank capacity.
    engine::Event<float> Upgrade_Tank;

    // All three stats 0.
    UpgradeData_Basic() = default;
    // A fresh record of a body line: the three limits' minimums, lives rounded to a whole number.
    explicit UpgradeData_Basic(const CastleBodyDate& castleBodyDate);

    // Stores the value rounded to a whole number (ties to even) and announces it.
    void SetLives(float newValue);
    // Stores the value as given and announces it.
    void SetSpeed(float newValue);
    // Stores the value as given and announces it.
    void SetTank(float newValue);
    // Announces lives, speed and tank, in this order.
    void Initialize();
};

}  // namespace game
