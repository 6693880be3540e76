#pragma once
#include <map>
#include <string>

namespace engine {

// The kind of ad an ad-revenue report is about.
enum class AdKind { Banner, Interstitial, Rewarded, Native, Mrec, Other };

// "Banner", "Interstitial"..., for logs.
const char* AdKindName(AdKind kind);

// One paid impression as the key-activated analytics service takes it.
struct AdRevenue {
    double amount = 0.0;
    std::string currency;
    std::string adNetwork;
    AdKind adType = AdKind::Other;
    std::string adUnitName;
    std::string adUnitId;
    std::string precision;
    std::map<std::string, std::string> payload;
};

}  // namespace engine
