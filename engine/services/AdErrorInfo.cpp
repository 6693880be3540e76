#include "engine/services/AdErrorInfo.h"

#include <array>
#include <utility>

namespace engine {

namespace {
constexpr std::array<std::pair<AdErrorCode, const char*>, 9> kNames{{
    {AdErrorCode::Unspecified, "Unspecified"},
    {AdErrorCode::NoFill, "NoFill"},
    {AdErrorCode::AdLoadFailed, "AdLoadFailed"},
    {AdErrorCode::AdDisplayFailed, "AdDisplayFailed"},
    {AdErrorCode::NetworkError, "NetworkError"},
    {AdErrorCode::NetworkTimeout, "NetworkTimeout"},
    {AdErrorCode::NoNetwork, "NoNetwork"},
    {AdErrorCode::FullscreenAdAlreadyShowing, "FullscreenAdAlreadyShowing"},
    {AdErrorCode::FullscreenAdNotReady, "FullscreenAdNotReady"},
}};
}  // namespace

const char* AdErrorCodeName(AdErrorCode code) {
    for (const auto& [c, name] : kNames)
        if (c == code) return name;
    return "Unspecified";
}

bool ParseAdErrorCode(const std::string& name, AdErrorCode& out) {
    for (const auto& [c, n] : kNames)
        if (name == n) {
            out = c;
            return true;
        }
    return false;
}

}  // namespace engine
