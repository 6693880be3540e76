#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine

namespace game {

class AllCastleFeatures;
class ArtifactBase;
class ArtifactData;
class UniversalButton;

// Debug panel of artifacts: the catalogue's artifacts to add to the player castle and the fitted
// ones to take off. The castle reports every fitted and removed artifact, so the fitted list
// mirrors it.
class DebagAddArtifacts : public engine::Behaviour {
public:
    // The last panel created.
    inline static DebagAddArtifacts* Instance = nullptr;

    // Adds the marked catalogue artifact.
    engine::Ref<engine::Button> add_Button;
    // Removes the marked fitted artifact.
    engine::Ref<engine::Button> remove_Button;
    // Name, description and ability text of the marked artifact.
    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> info;
    engine::Ref<engine::Text> description;
    // The catalogue the add list is made from.
    std::shared_ptr<AllCastleFeatures> allCastleFeatures;
    // Templates of a fitted and of a catalogue artifact button, and the lists they are made in.
    engine::Prefab artifactAPPLIED;
    engine::Prefab artifactAll;
    engine::Ref<engine::Transform> appliedParent;
    engine::Ref<engine::Transform> allParent;
    // The button of each fitted artifact.
    std::map<std::shared_ptr<ArtifactBase>, engine::Ref<UniversalButton>> appliedArtifactBase;
    // The marked button of each list, or none.
    engine::Ref<UniversalButton> selectAppliedButton;
    engine::Ref<UniversalButton> selectAllButton;
    // The catalogue buttons, in catalogue order.
    std::vector<engine::Ref<UniversalButton>> allArtifactButton;

    // A fitted artifact to list; one without a runtime part gets no button.
    void AddArtifact(const std::shared_ptr<ArtifactBase>& artifact, const std::shared_ptr<ArtifactData>& data);
    // A removed artifact to unlist.
    void RemoveArtifact(const std::shared_ptr<ArtifactBase>& artifact);
    // Marks a catalogue artifact and arms the add button with it.
    void SelectAll(UniversalButton* button, int index);
    // Marks a fitted artifact and arms the remove button with it.
    void SelectAPPLIED(UniversalButton* button, const std::shared_ptr<ArtifactBase>& artifact);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowTexts(const ArtifactData* data);
    static void SetInteractable(const engine::Ref<engine::Button>& button, bool value);
};

}  // namespace game
