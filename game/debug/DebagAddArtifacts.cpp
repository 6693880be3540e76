/*
 * Builds the add list once in Start and keeps the fitted list in step with what is passed to
 * AddArtifact and RemoveArtifact. SelectAll and SelectAPPLIED share the three texts and the two
 * action buttons, so a mark in one list takes away the mark in the other. The action buttons don't
 * touch the lists themselves: a press only asks the player castle, and the fitted list changes
 * once AddArtifact or RemoveArtifact is called.
 */
#include "game/debug/DebagAddArtifacts.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/castle/artifact/ArtifactBase.h"
#include "game/castle/artifact/ArtifactData.h"
#include "game/castle/core/PlayerCastle.h"
#include "game/core/AllCastleFeatures.h"
#include "game/ui/new/UniversalButton.h"

namespace game {

ENGINE_STATIC_RESET(DebagAddArtifacts::Instance);

void DebagAddArtifacts::Awake() { Instance = this; }

void DebagAddArtifacts::OnDestroy() {
    // With two panels, the older one going away must leave the newer Instance in place.
    if (Instance == this) Instance = nullptr;
}

void DebagAddArtifacts::Start() {
    if (!allCastleFeatures || !artifactAll) return;
    for (const std::shared_ptr<ArtifactData>& data : allCastleFeatures->artifact_AllData) {
        auto* button = engine::Instantiate<UniversalButton>(artifactAll, allParent.Get());
        // Taken before the append, so it equals the catalogue position. Null entries and failed
        // buttons still use up a place: with A, null, C in the catalogue, the button of C gets
        // index 2, which SelectAll uses to look it up.
        const int index = static_cast<int>(allArtifactButton.size());
        allArtifactButton.emplace_back(button);
        if (!button) continue;
        button->InitAllArtifacts(this, index, data ? data->icon : std::string());
        button->SetCaption(data ? data->nameData : std::string("-"));
    }
}

void DebagAddArtifacts::AddArtifact(const std::shared_ptr<ArtifactBase>& artifact,
                                    const std::shared_ptr<ArtifactData>& data) {
    if (!artifact || !artifactAPPLIED) return;
    auto* button = engine::Instantiate<UniversalButton>(artifactAPPLIED, appliedParent.Get());
    if (!button) return;
    // Keyed by the fitted artifact and not by its data, so two artifacts made from the same data
    // keep separate buttons.
    appliedArtifactBase[artifact] = engine::Ref<UniversalButton>(button);
    button->Init(this, artifact, data ? data->icon : std::string());
    button->SetCaption(data ? data->nameData : std::string("-"));
}

void DebagAddArtifacts::RemoveArtifact(const std::shared_ptr<ArtifactBase>& artifact) {
    const auto it = appliedArtifactBase.find(artifact);
    if (it == appliedArtifactBase.end()) return;
    // The mark is dropped whichever fitted button carried it, not only when it was on the removed
    // one.
    if (UniversalButton* marked = selectAppliedButton.Get()) marked->DeSelected();
    selectAppliedButton = nullptr;
    if (UniversalButton* button = it->second.Get()) {
        // Out of the list at once, not only at the end of the frame.
        button->gameObject()->SetActive(false);
        engine::Destroy(button->gameObject());
    }
    appliedArtifactBase.erase(it);
    SetInteractable(add_Button, false);
    SetInteractable(remove_Button, false);
}

void DebagAddArtifacts::SelectAll(UniversalButton* button, int index) {
    // Done before the checks below, so the fitted list loses its mark even when the call then
    // stops early.
    if (UniversalButton* marked = selectAppliedButton.Get()) marked->DeSelected();
    selectAppliedButton = nullptr;
    if (!button || selectAllButton.Get() == button) return;
    if (!allCastleFeatures || index < 0 || index >= static_cast<int>(allCastleFeatures->artifact_AllData.size()))
        return;
    if (UniversalButton* marked = selectAllButton.Get()) marked->DeSelected();
    selectAllButton = button;
    button->Selected();
    // A copy of the pointer, because the listener below still needs the data after this call has
    // returned.
    const std::shared_ptr<ArtifactData> data = allCastleFeatures->artifact_AllData[static_cast<size_t>(index)];
    ShowTexts(data.get());
    SetInteractable(remove_Button, false);
    SetInteractable(add_Button, true);
    if (engine::Button* add = add_Button.Get()) {
        // Without this, listeners would pile up and one press would add the artifacts marked
        // earlier as well.
        add->onClick.RemoveAllListeners();
        add->onClick.AddListener([data] {
            // The castle is looked up at the press, not at the marking, so a castle replaced in
            // between is no problem.
            if (PlayerCastle* castle = PlayerCastle::Instance) castle->AddArtifact(data);
        });
    }
}

void DebagAddArtifacts::SelectAPPLIED(UniversalButton* button, const std::shared_ptr<ArtifactBase>& artifact) {
    if (UniversalButton* marked = selectAllButton.Get()) marked->DeSelected();
    selectAllButton = nullptr;
    if (!button || !artifact || selectAppliedButton.Get() == button) return;
    if (UniversalButton* marked = selectAppliedButton.Get()) marked->DeSelected();
    selectAppliedButton = button;
    button->Selected();
    ShowTexts(artifact->ArtifactData().get());
    SetInteractable(add_Button, false);
    SetInteractable(remove_Button, true);
    if (engine::Button* remove = remove_Button.Get()) {
        remove->onClick.RemoveAllListeners();
        // Weak: a press after the artifact went some other way must not bring it back.
        std::weak_ptr<ArtifactBase> weak = artifact;
        remove->onClick.AddListener([weak] {
            if (PlayerCastle* castle = PlayerCastle::Instance)
                if (std::shared_ptr<ArtifactBase> fitted = weak.lock()) castle->RemoveArtifact(fitted);
        });
    }
}

// Null data writes a dash to the labels, so the text of an earlier mark can't linger.
void DebagAddArtifacts::ShowTexts(const ArtifactData* data) {
    if (engine::Text* label = name.Get()) label->text = data ? data->nameData : "-";
    if (engine::Text* label = info.Get()) label->text = data ? data->description : "-";
    if (engine::Text* label = description.Get()) label->text = data ? data->AbilityDescription() : "-";
}

void DebagAddArtifacts::SetInteractable(const engine::Ref<engine::Button>& button, bool value) {
    if (engine::Button* target = button.Get()) target->interactable = value;
}

}  // namespace game
