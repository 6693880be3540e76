#include "engine/services/AdEventKind.h"

namespace engine {

const char* AdEventKindName(AdEventKind kind) {
    switch (kind) {
        case AdEventKind::Loaded: return "loaded";
        case AdEventKind::LoadFailed: return "load failed";
        case AdEventKind::Displayed: return "displayed";
        case AdEventKind::DisplayFailed: return "display failed";
        case AdEventKind::Clicked: return "clicked";
        case AdEventKind::Hidden: return "hidden";
        case AdEventKind::RewardReceived: return "reward received";
        case AdEventKind::RevenuePaid: return "revenue paid";
    }
    return "unknown";
}

}  // namespace engine
