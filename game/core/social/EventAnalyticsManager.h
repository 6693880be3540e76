#pragma once
#include "engine/core/Component.h"

namespace game {

// Starts the event analytics service on its first frame: after the dependency check passes, data
// collection is switched on. A second one removes itself.
class EventAnalyticsManager : public engine::Behaviour {
public:
    // The manager of the scene; cleared when it is destroyed.
    inline static EventAnalyticsManager* Instance = nullptr;

    // Runs the dependency check and, when it passes, switches collection on; once per run.
    void InitializeAnalytics();
    // Does nothing.
    void ReportPurchase() {}
    // True once collection is on.
    bool IsInitialized() const { return _analyticsInitialized; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool _analyticsInitialized = false;
};

}  // namespace game
