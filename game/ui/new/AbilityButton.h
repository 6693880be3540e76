#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ArtifactBase;
class ChassisBase;
class ModuleBase;

// A HUD button bound to one part of the player castle, filling with that part's progress.
class AbilityButton : public engine::Behaviour {
public:
    // The clickable part; off for every kind but the manual-ability button.
    engine::Ref<engine::Button> button;
    // The bound part's icon.
    engine::Ref<engine::Image> icon;
    // The progress fill.
    engine::Ref<engine::Image> filled;
    // Dimming mark while a manual ability recharges.
    engine::Ref<engine::Image> deSelect;
    // Current/max text of the health button.
    engine::Ref<engine::Text> text;
    // Lock mark, hidden once a module is bound.
    engine::Ref<engine::Image> iconBlock;
    // The artifact the button follows.
    std::shared_ptr<ArtifactBase> artifactBase;
    // The module whose automatic cooldown the button shows.
    engine::Ref<ModuleBase> moduleBaseAuto;
    // The module whose manual ability the button fires.
    engine::Ref<ModuleBase> moduleBaseManual;
    // Stored by InitBoost; nothing reads it.
    engine::Ref<ChassisBase> chassisBase;

    // Binds as the health button.
    void Init();
    // Binds with an icon (chassis and captain buttons).
    void Init(const std::string& sprite);
    // Binds to an artifact with its icon.
    void Init(const std::string& sprite, std::shared_ptr<ArtifactBase> artifact);
    // Binds to a module's automatic progress (crew and mount buttons).
    void InitAuto(const std::string& sprite, ModuleBase* module);
    // Binds as the button that fires the module's manual ability; a press calls its Action_Ability.
    // Binding again replaces the click listener, so one press fires once.
    void InitManual(const std::string& sprite, ModuleBase* module);
    // Keeps the chassis; nothing reads it.
    void InitBoost(ChassisBase* chassis);
    // Fill, and the "current/max" text.
    void Set(float curentFilled, float MaxValue, float CuretnValue);
    // Fill only.
    void Set(float curentFilled);
    // Manual readiness: full shows the button pressable, anything less greys it out with its fill.
    void SetManual(float curentFilled);
    // Raises the button's click, as a press would (for another control or a key).
    void ButtonInvoke();
    // Unbinds the automatic module: clears the icon, takes the handlers off, hides the fill.
    void RemoveAuto();
    // Reaction hook of the bound part's actions; changes nothing on screen.
    void Effect();
    // Clears the icon, hides the fill, forgets the automatic module.
    void Remove();

protected:
    void OnDestroy() override;

private:
    void On();
    void UnbindAuto();
    void UnbindManual();
};

}  // namespace game
