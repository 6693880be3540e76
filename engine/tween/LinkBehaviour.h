#pragma once

namespace engine {

// What happens to a tween when the object it is linked to goes away.
enum class LinkBehaviour {
    KillOnDestroy,               // killed when the owner is destroyed
    KillOnDisable,               // killed when the owner is destroyed or stops being active
    PauseOnDisable,              // paused while the owner is inactive; stays paused until Play()
    PauseOnDisablePlayOnEnable,  // held while the owner is inactive, resumes when it is active again
};

}  // namespace engine
