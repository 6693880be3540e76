#include "engine/services/AdMediation.h"

#include "engine/core/Engine.h"

namespace engine {

AdMediation* AdMediation::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<AdMediation>() : nullptr;
}

void AdMediation::Raise(AdPlacement placement, AdEventKind kind, const std::string& adUnitId, const AdInfo& info,
                        const AdErrorInfo& error, const AdReward& reward) {
    AdPlacementEvents& events = Events(placement);
    switch (kind) {
        case AdEventKind::Loaded: events.Loaded.Invoke(adUnitId, info); break;
        case AdEventKind::LoadFailed: events.LoadFailed.Invoke(adUnitId, error); break;
        case AdEventKind::Displayed: events.Displayed.Invoke(adUnitId, info); break;
        case AdEventKind::DisplayFailed: events.DisplayFailed.Invoke(adUnitId, error, info); break;
        case AdEventKind::Clicked: events.Clicked.Invoke(adUnitId, info); break;
        case AdEventKind::Hidden: events.Hidden.Invoke(adUnitId, info); break;
        case AdEventKind::RewardReceived: events.RewardReceived.Invoke(adUnitId, reward, info); break;
        case AdEventKind::RevenuePaid: events.RevenuePaid.Invoke(adUnitId, info); break;
    }
}

}  // namespace engine
