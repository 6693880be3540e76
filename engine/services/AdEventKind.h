#pragma once

namespace engine {

// The result events of one ad placement.
enum class AdEventKind {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    Hidden,
    RewardReceived,
    RevenuePaid,
};

// The event's name as logged ("loaded", "reward received"...).
const char* AdEventKindName(AdEventKind kind);

}  // namespace engine
