#include "engine/services/AdRevenue.h"

namespace engine {

const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::Banner: return "Banner";
        case AdKind::Interstitial: return "Interstitial";
        case AdKind::Rewarded: return "Rewarded";
        case AdKind::Native: return "Native";
        case AdKind::Mrec: return "Mrec";
        case AdKind::Other: break;
    }
    return "Other";
}

}  // namespace engine
