/*
 * Drives a marker from a timer's events: the start shows it, progress moves it, and the end hides
 * it and puts it back. Start remembers the placed position and subscribes; OnDestroy undoes the
 * same three subscriptions. Either reference may be empty, in which case the handlers or the
 * subscriptions do nothing.
 */
#include "game/core/recovery/VisualizationRecovery.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/recovery/ListenerRecovery.h"

namespace game {

void VisualizationRecovery::Start() {
    // Taken before subscribing, since the progress and end handlers both compute from it.
    if (engine::Transform* marker = heightObject.Get()) startPosition = marker->localPosition();
    // The field ListenerRecovery hides the class of that name here, so the type needs its game::
    // qualifier.
    game::ListenerRecovery* timer = ListenerRecovery.Get();
    if (!timer) return;
    timer->RecoveryProgress.AddListener(this, &VisualizationRecovery::RecoveryProgress);
    timer->StartTimed.AddListener(this, &VisualizationRecovery::StartTimed);
    timer->Recovery.AddListener(this, &VisualizationRecovery::Recovery);
}

void VisualizationRecovery::OnDestroy() {
    game::ListenerRecovery* timer = ListenerRecovery.Get();
    if (!timer) return;
    timer->RecoveryProgress.RemoveListener(this, &VisualizationRecovery::RecoveryProgress);
    timer->StartTimed.RemoveListener(this, &VisualizationRecovery::StartTimed);
    timer->Recovery.RemoveListener(this, &VisualizationRecovery::Recovery);
}

void VisualizationRecovery::StartTimed() {
    if (engine::Transform* marker = heightObject.Get()) marker->gameObject()->SetActive(true);
}

void VisualizationRecovery::Recovery() {
    engine::Transform* marker = heightObject.Get();
    if (!marker) return;
    marker->gameObject()->SetActive(false);
    marker->SetLocalPosition(startPosition);
}

void VisualizationRecovery::RecoveryProgress(float progress) {
    engine::Transform* marker = heightObject.Get();
    if (!marker) return;
    // A timer that started before this marker listened is shown by its first progress.
    marker->gameObject()->SetActive(true);
    // Written so a NaN lands on 0.
    const float t = progress > 0.0f ? std::min(progress, 1.0f) : 0.0f;
    // Scales the placed position, not the current one, so repeated calls don't add up: a height of
    // 4 at progress 0.25 gives 3.
    marker->SetLocalPosition(startPosition * (1.0f - t));
}

}  // namespace game
