/*
 * Makes one button widget serve several screens. Every Init variant packs its screen and arguments
 * into a click handler and passes it to Bind, which sets the icon and replaces the old handler. On
 * a click the handler checks that its screen still exists, then calls it, in most cases passing
 * this button so the screen can highlight it. The remaining methods change only the look:
 * selection frame, lock mark and caption.
 */
#include "game/ui/new/UniversalButton.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/debug/DebagAddArtifacts.h"
#include "game/debug/DebagAddModules.h"
#include "game/ui/abilityhandler/UI_ModuleHandler.h"
#include "game/ui/new/BuilderCastleUI.h"

namespace game {

// Clearing the listeners first lets a button be set up again for another item without also firing
// the old one. Unset parts are skipped, and with activate false the object's own active state is
// left alone.
void UniversalButton::Bind(const std::string& sprite, std::function<void()> onClick, bool activate) {
    if (engine::Image* image = icon.Get()) image->sprite = sprite;
    if (engine::Button* target = button.Get()) {
        target->onClick.RemoveAllListeners();
        target->onClick.AddListener(std::move(onClick));
    }
    if (activate) gameObject()->SetActive(true);
}

// The handler holds references instead of raw pointers, since the builder destroys its grid
// buttons on each tab change. If the builder or the button is gone, a click does nothing. Type and
// index are copied, so they stay those given here.
void UniversalButton::Init(BuilderCastleUI* builderCastleUI, ConfigurateType type, int index,
                           const std::string& sprite) {
    engine::Ref<BuilderCastleUI> builder(builderCastleUI);
    engine::Ref<UniversalButton> self(this);
    Bind(sprite, [builder, self, type, index] {
        if (builder && self) builder->Select(self.Get(), type, index);
    });
}

void UniversalButton::Init(DebagAddModules* debagAddModules, int index, const std::string& sprite) {
    engine::Ref<DebagAddModules> panel(debagAddModules);
    engine::Ref<UniversalButton> self(this);
    Bind(sprite, [panel, self, index] {
        if (panel && self) panel->Select(self.Get(), index);
    });
}

// Once the artifact has been released, the lock fails and the click is ignored.
void UniversalButton::Init(DebagAddArtifacts* debagAddArtifacts, std::shared_ptr<ArtifactBase> base,
                           const std::string& sprite) {
    engine::Ref<DebagAddArtifacts> panel(debagAddArtifacts);
    engine::Ref<UniversalButton> self(this);
    // Weak: the panel's map owns the button, not the other way round.
    std::weak_ptr<ArtifactBase> weak = base;
    Bind(sprite, [panel, self, weak] {
        if (panel && self)
            if (std::shared_ptr<ArtifactBase> artifact = weak.lock()) panel->SelectAPPLIED(self.Get(), artifact);
    });
}

// Carries an index instead of an artifact and reports to SelectAll, where the overload above
// reports to SelectAPPLIED.
void UniversalButton::InitAllArtifacts(DebagAddArtifacts* debagAddArtifacts, int index, const std::string& sprite) {
    engine::Ref<DebagAddArtifacts> panel(debagAddArtifacts);
    engine::Ref<UniversalButton> self(this);
    Bind(sprite, [panel, self, index] {
        if (panel && self) panel->SelectAll(self.Get(), index);
    });
}

// When blocked, the icon's present sprite is handed back to Bind, so the sprite argument is
// ignored and the picture is kept. The lock mark and the icon are shown in turn, never both. The
// click handler is set in either case, so a blocked button still opens its location.
void UniversalButton::InitModuleHandler(UI_ModuleHandler* ui_ModuleHandler, Location location,
                                        const std::string& sprite, bool block) {
    engine::Ref<UI_ModuleHandler> screen(ui_ModuleHandler);
    Bind(
        block ? (icon ? icon->sprite : std::string()) : sprite,
        [screen, location] {
            if (UI_ModuleHandler* s = screen.Get()) s->OpenLocation(location);
        },
        false);
    if (engine::Image* mark = _iconBlock.Get()) mark->gameObject()->SetActive(block);
    if (engine::Image* image = icon.Get()) image->gameObject()->SetActive(!block);
}

// Switches the frame image itself on or off, leaving its object active.
void UniversalButton::Selected() {
    if (engine::Image* frame = selecter.Get()) frame->SetEnabled(true);
}

void UniversalButton::DeSelected() {
    if (engine::Image* frame = selecter.Get()) frame->SetEnabled(false);
}

// Shows or hides the mark only; whether the button can be pressed is set separately by the caller,
// as the builder does through interactable.
void UniversalButton::Locked(bool locked) {
    if (engine::Image* mark = _iconBlock.Get()) mark->gameObject()->SetActive(locked);
}

void UniversalButton::SetCaption(const std::string& text) {
    if (engine::Text* label = caption.Get()) label->text = text;
}

}  // namespace game
