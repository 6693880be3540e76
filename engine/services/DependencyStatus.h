#pragma once
#include <string>

namespace engine {

// The answer of the event analytics service's dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

// The status's name as logged ("Available", "UnavailableMissing"...).
const char* DependencyStatusName(DependencyStatus status);
// The status of a name, or false when there is none.
bool ParseDependencyStatus(const std::string& name, DependencyStatus& out);

}  // namespace engine
