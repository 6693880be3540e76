#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// The scene's quest keeper; progress enters only through ReportResource.
class QuestManager : public engine::Behaviour {
public:
    // The scene's manager; null when the scene has none.
    inline static QuestManager* Instance = nullptr;

    // The progress input: a quest item id and how many were gathered.
    engine::Event<const std::string&, int> OnResourceGathered;

    // Reports gathered quest items; nothing without a manager or a listener.
    static void ReportResource(const std::string& resourceId, int count);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
