/*
 * Keeps the HUD buttons in step with the artifacts and modules fitted to the castle. Adding a part
 * clones a button from a template and lists it beside its data or module; removing one finds the
 * part, destroys its button and erases both entries. The paired lists share their indices, so they
 * have to grow and shrink together. Modules also use a fixed button chosen by mount, which
 * InitModule binds.
 */
#include "game/ui/new/UI_Manager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "game/castle/artifact/ArtifactData.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/castle/modules/ModuleBase.h"
#include "game/castle/modules/ModuleData.h"
#include "game/ui/new/AbilityButton.h"

namespace game {

ENGINE_STATIC_RESET(UI_Manager::Instance);

// The first registry to wake keeps the place. A later one returns before claiming Instance, which
// stays with the first.
void UI_Manager::Awake() {
    if (Instance && Instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void UI_Manager::OnDestroy() {
    // A registry left pointing at a destroyed object would be read by the next castle.
    if (Instance == this) Instance = nullptr;
}

// Gives null when the template is unset, so callers must test the result before using it.
AbilityButton* UI_Manager::Clone(const engine::Prefab& pref, const engine::Ref<engine::Transform>& parent) {
    if (!pref) return nullptr;
    engine::Transform* under = parent ? parent.Get() : transform();
    return engine::Instantiate<AbilityButton>(pref, under);
}

void UI_Manager::AddArtifact(std::shared_ptr<ArtifactBase> artifact, std::shared_ptr<ArtifactData> data) {
    AbilityButton* clone = Clone(filledArtifactPref, filledArtifactParent);
    if (clone) clone->Init(data ? data->icon : std::string(), std::move(artifact));
    // Listed even when no button was made: the null entry keeps both lists at equal length, so
    // index i still means the same artifact in each.
    filledArtifacts.push_back(clone);
    artifactDatas.push_back(std::move(data));
}

// Matches by data pointer and stops at the first hit. If two artifacts share one data object, the
// first call drops the older button and the second call the other. Unknown data changes nothing.
void UI_Manager::RemoveArtifact(const std::shared_ptr<ArtifactData>& data) {
    for (size_t i = 0; i < artifactDatas.size(); ++i) {
        if (artifactDatas[i] != data) continue;
        if (AbilityButton* button = filledArtifacts[i].Get()) engine::Destroy(button->gameObject());
        artifactDatas.erase(artifactDatas.begin() + static_cast<std::ptrdiff_t>(i));
        filledArtifacts.erase(filledArtifacts.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

// Without data, or for a location other than these four, no button is bound.
void UI_Manager::InitModule(ModuleBase* module, const std::shared_ptr<ModuleData>& data) {
    if (!data) return;
    AbilityButton* button = nullptr;
    switch (data->location) {
        case Location::Top: button = _modul_TOP.Get(); break;
        case Location::Front: button = _modul_FRONT.Get(); break;
        case Location::Back: button = _modul_BACK.Get(); break;
        case Location::Side: button = _modul_SIDE.Get(); break;
        default: break;
    }
    if (button) button->InitAuto(data->icon, module);
}

// Missing data skips the mount button, yet the manual button is still made, with an empty icon,
// and the module is listed.
void UI_Manager::AddModul(ModuleBase* module, const std::shared_ptr<ModuleData>& data) {
    InitModule(module, data);
    AbilityButton* clone = Clone(filledModul_ManualPref, filledModul_ManualParent);
    if (clone) clone->InitManual(data ? data->icon : std::string(), module);
    modulesAuto.push_back(module);
    filledModulesManual.push_back(clone);
}

// Only the address of the module is compared; the module itself is not read. The matching entries
// leave both lists at the same index.
void UI_Manager::RemoveModul(ModuleBase* module) {
    for (size_t i = 0; i < modulesAuto.size(); ++i) {
        if (modulesAuto[i].Unchecked() != module) continue;
        if (AbilityButton* button = filledModulesManual[i].Get()) engine::Destroy(button->gameObject());
        modulesAuto.erase(modulesAuto.begin() + static_cast<std::ptrdiff_t>(i));
        filledModulesManual.erase(filledModulesManual.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

}  // namespace game

namespace game {

// Leaves the lists here alone: the castle is asked to remove the artifact.
void UI_Manager::DebagRemoveArtifact() {
    if (PlayerCastle* castle = PlayerCastle::Instance; castle && artifactBase) castle->RemoveArtifact(artifactBase);
}

}  // namespace game
