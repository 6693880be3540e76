#pragma once
#include <string>
#include <vector>

#include "engine/core/Prefab.h"
#include "game/core/castledate/Limits.h"

namespace game {

// The body line: one body template per castle level and the upgrade limits of lives, speed and tank.
class CastleBodyDate {
public:
    // Asset name of the data object, as log lines name it.
    std::string name;
    // One body template per castle level.
    std::vector<engine::Prefab> Bodys_Level;
    // Upgrade screen name of speed.
    std::string nameSpeed;
    // Upgrade screen description of speed.
    std::string infoSpeed;
    // Icon id of speed.
    std::string spriteSpeed;
    // Limits of the speed upgrade.
    Limits speed;
    // Upgrade screen name of lives.
    std::string nameLives;
    // Upgrade screen description of lives.
    std::string infoLives;
    // Icon id of lives.
    std::string spriteLives;
    // Limits of the lives upgrade.
    Limits lives;
    // Upgrade screen name of tank capacity.
    std::string nameTank;
    // Upgrade screen description of tank capacity.
    std::string infoTank;
    // Icon id of tank capacity.
    std::string spriteTank;
    // Limits of the tank upgrade.
    Limits tank;

    const Limits& Lives() const { return lives; }
    const Limits& Speed() const { return speed; }
    const Limits& Tank() const { return tank; }
    const std::string& NameLives() const { return nameLives; }
    const std::string& InfoLives() const { return infoLives; }
    const std::string& SpriteLives() const { return spriteLives; }
    const std::string& NameSpeed() const { return nameSpeed; }
    const std::string& InfoSpeed() const { return infoSpeed; }
    const std::string& SpriteSpeed() const { return spriteSpeed; }
    const std::string& NameTank() const { return nameTank; }
    const std::string& InfoTank() const { return infoTank; }
    const std::string& SpriteTank() const { return spriteTank; }
};

}  // namespace game
