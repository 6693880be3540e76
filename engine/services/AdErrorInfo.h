#pragma once
#include <string>

namespace engine {

// Why an ad did not load or show.
enum class AdErrorCode {
    Unspecified,
    NoFill,
    AdLoadFailed,
    AdDisplayFailed,
    NetworkError,
    NetworkTimeout,
    NoNetwork,
    FullscreenAdAlreadyShowing,
    FullscreenAdNotReady,
};

// The code's name as logged ("NoFill"...).
const char* AdErrorCodeName(AdErrorCode code);
// The code of a name, or false when there is none.
bool ParseAdErrorCode(const std::string& name, AdErrorCode& out);

// A failed load or display: the code and the service's message.
struct AdErrorInfo {
    AdErrorCode code = AdErrorCode::Unspecified;
    std::string message;
};

}  // namespace engine
