#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/ConfigurateType.h"
#include "game/core/Location.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class ArtifactBase;
class BuilderCastleUI;
class DebagAddArtifacts;
class DebagAddModules;
class UI_ModuleHandler;

// The icon button of the builder, the module-choice tabs and the debug panels: an icon, a
// selection frame and one click reaction set by whichever initialiser bound it.
class UniversalButton : public engine::Behaviour {
public:
    // The clickable part.
    engine::Ref<engine::Button> button;
    // The item's icon.
    engine::Ref<engine::Image> icon;
    // Highlight frame, on while this is the selected button.
    engine::Ref<engine::Image> selecter;
    // Lock mark shown in place of the icon while blocked.
    engine::Ref<engine::Image> _iconBlock;
    // The item's name under the icon, when the template has a caption.
    engine::Ref<engine::Text> caption;

    engine::Button* Button() const { return button.Get(); }

    // A builder grid button: clicking picks the item of the type at index on the builder.
    void Init(BuilderCastleUI* builderCastleUI, ConfigurateType type, int index, const std::string& sprite);
    // An option of the add-module panel: clicking selects the catalogue module at index.
    void Init(DebagAddModules* debagAddModules, int index, const std::string& sprite);
    // A fitted artifact of the artifact panel.
    void Init(DebagAddArtifacts* debagAddArtifacts, std::shared_ptr<ArtifactBase> base, const std::string& sprite);
    // A catalogue artifact of the artifact panel.
    void InitAllArtifacts(DebagAddArtifacts* debagAddArtifacts, int index, const std::string& sprite);
    // A module-choice tab: the click opens the location's tab. The sprite is set only when not
    // blocked; the lock mark shows exactly when blocked. The button's activity is left as it was.
    void InitModuleHandler(UI_ModuleHandler* ui_ModuleHandler, Location location, const std::string& sprite,
                           bool block);

    // Switches the highlight frame on.
    void Selected();
    // Switches the highlight frame off.
    void DeSelected();
    // Writes the item's name into the caption, if there is one.
    void SetCaption(const std::string& text);
    // The lock mark over the icon, for an item that cannot be picked.
    void Locked(bool locked);

protected:
    // Sets the icon, replaces every click reaction by this one and shows the button.
    void Bind(const std::string& sprite, std::function<void()> onClick, bool activate = true);
};

}  // namespace game
