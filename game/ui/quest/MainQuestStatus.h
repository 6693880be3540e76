#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "game/core/quest/QuestProgress.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class MainQuestTab;

// The main quest's title and description with one tab per objective, rebuilt whenever the main quest
// reports progress.
class MainQuestStatus : public engine::Behaviour {
public:
    // Template of a tab (its root carries a MainQuestTab); tabs are made under tabParent.
    engine::Prefab questTab;
    engine::Ref<engine::Transform> tabParent;
    engine::Ref<engine::Text> _text_Quest_Logo;
    engine::Ref<engine::Text> _text_Quest_Description;
    QuestProgressPtr mainQuestProgress;
    std::vector<engine::Ref<MainQuestTab>> questTabs;

    // Rebuilds the tabs from the main quest; the argument is not read.
    void StatusUpdate(const QuestProgressPtr& quest);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // Takes the main quest once the manager has given it; true once it has.
    bool TryFollow();
};

}  // namespace game
