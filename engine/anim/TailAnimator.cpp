#include "engine/anim/TailAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/QuaternionMath.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

namespace engine {

void TailAnimator::Gather() {
    gathered_ = true;
    chain_.clear();
    segments_.clear();
    rest_.clear();
    for (Transform* t = transform(); t->childCount() > 0;) {
        t = t->GetChild(0);
        chain_.emplace_back(t);
        segments_.push_back(t);
        rest_.push_back(t->localRotation());
    }
    current_ = rest_;
}

void TailAnimator::LateUpdate() {
    if (!gathered_) Gather();
    const size_t n = chain_.size();
    if (n == 0) return;
    const float dt = Time::deltaTime();
    phase_ += dt * wavingSpeed * 6.2831853f;
    const float weight = std::clamp(blendWeight, 0.f, 1.f);
    const float follow = 1.f - std::exp(-dt * (2.f + std::max(0.f, spring) * 20.f));
    for (size_t i = 0; i < n; ++i) {
        Transform* seg = chain_[i].Get();
        if (!seg) continue;
        const float along = float(i + 1) / float(n);
        const float wave = std::sin(phase_ - float(i) * 0.7f) * wavingRange * (1.f + slither * along);
        const float bendDegrees = 90.f / float(n);
        const Quaternion wanted = rest_[i] * Euler(curl * bendDegrees, wave * bendDegrees * 2.f, 0.f);
        // The chain only ever turns a little between frames: a normalised lerp follows as well as a slerp.
        current_[i] = Lerp(current_[i], wanted, follow);
        Quaternion pose = weight >= 1.f ? current_[i] : Lerp(rest_[i], current_[i], weight);
        if (i == 0) {
            // The reach aims the whole chain whatever the blend, which only calms the wave: a tentacle
            // holding on to something stops waving without letting go.
            Quaternion aimWanted(1.f, 0.f, 0.f, 0.f);
            if (reachTarget && seg->parent()) {
                const Vector3 toTarget =
                    seg->parent()->InverseTransformDirection(reachTarget->position() - seg->position());
                const Vector3 restAxis = rest_[0] * Vector3(0.f, 0.f, 1.f);
                if (Magnitude(toTarget) > kNormalizeEpsilon) aimWanted = FromToRotation(restAxis, toTarget);
            }
            aim_ = Lerp(aim_, aimWanted, follow);
            pose = aim_ * pose;
        }
        seg->SetLocalRotation(pose);
    }
}

}  // namespace engine
