#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ConfigurateCastle;
class PlayerCastle;

// The castle-level dialog: on a level change it pauses the game and offers the new level with extra
// health (armour), with no extra (custom) or with extra speed, each with a preview. A choice records
// the extra in the running castle's configuration, rebuilds the castle at the new level once, closes
// the dialog and resumes.
class ChangingCastleLevel : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _uiChangingCastleLevel;
    engine::Ref<engine::Button> buttonSelect_Armor;
    engine::Ref<engine::Button> buttonSelect_Custom;
    engine::Ref<engine::Button> buttonSelect_Speed;
    engine::Ref<engine::Text> textInfo_Armor;
    engine::Ref<engine::Text> textInfo_Custom;
    engine::Ref<engine::Text> textInfo_Speed;

    // The dialog for the next level up.
    void LevelUp();
    // The dialog for the next level down.
    void LevelDown();
    // Opens the dialog for the castle's level plus the change, held to the levels its chassis has.
    void ChangingLevel(PlayerCastle* playerCastle, ConfigurateCastle* configurateCastle, int _changing);
    // The level the open dialog offers.
    int NewLevel() const { return newLevel; }
    bool IsOpen() const;

private:
    void Choose(float armor, float speed);

    int newLevel = 0;
    float dopHealth = 0.0f;
    float dopSpeed = 0.0f;
    // Each choice is applied once; further presses before the dialog closes do nothing.
    bool chosen = true;
};

}  // namespace game
