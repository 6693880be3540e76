#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// A recovery timer on the wall clock: started when its object is spent, polled by the scene's
// RecoveryManager, announcing progress and the seconds left until it runs out. Real time counts, so
// a paused or closed game still recovers.
class ListenerRecovery : public engine::Behaviour {
public:
    // Seconds the recovery takes; a value that is not above 0 recovers at once.
    float respawnTime = 1.0f;
    // The timer ran out.
    engine::EventList<> Recovery;
    // The timer started.
    engine::EventList<> StartTimed;
    // Elapsed / respawnTime, 0..1.
    engine::EventList<float> RecoveryProgress;
    // Seconds left.
    engine::EventList<float> RecoveryTimer;
    // The UTC moment the timer counts from, in 100 ns ticks since 0001-01-01.
    int64_t lastUpdate = 0;
    // Seconds elapsed at the last update.
    double timePassed = 0.0;

    // Starts (or restarts) the timer from now.
    void StartTimedRecovery();
    // Recomputes the elapsed time and announces it, or ends the timer when it has run out.
    void RecoveryUpdate();
    // Ends the timer and raises Recovery.
    void Activation();
    // True while the scene's manager polls this timer.
    bool IsRunning() const;

protected:
    void OnDestroy() override;
};

}  // namespace game
