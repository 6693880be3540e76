/*
 * Poses two bone objects per leg from the current places of its hip and foot. A coroutine begun on
 * enabling waits for each frame's end and then runs the solve, which hands the geometry to
 * SolveTwoBone and lays the bones along the result.
 */
#include "game/castle/chassis/spider/TwoBoneLegs.h"

#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "game/castle/chassis/spider/TwoBoneIk.h"

namespace game {

namespace {

// Lays a bone object (its local y along the bone) from a to b.
void Lay(engine::Transform* bone, const engine::Vector3& a, const engine::Vector3& b) {
    if (!bone) return;
    const engine::Vector3 along = b - a;
    // Two coinciding ends give no direction to turn to, so the bone keeps its rotation.
    const engine::Quaternion turn = engine::SqrMagnitude(along) > 0.0f
                                        ? engine::FromToRotation(engine::Vector3(0.0f, 1.0f, 0.0f), along)
                                        : bone->rotation();
    bone->SetPositionAndRotation((a + b) * 0.5f, turn);
}

}  // namespace

void TwoBoneLegs::OnEnable() { engine::StartCoroutine(this, SolveAtEndOfFrames()); }

engine::Routine TwoBoneLegs::SolveAtEndOfFrames() {
    for (;;) {
        co_yield engine::WaitForEndOfFrame();
        Solve();
    }
}

void TwoBoneLegs::Solve() {
    const engine::Vector3 centre = transform()->position();
    const engine::Vector3 up = transform()->up();
    for (const Leg& leg : legs) {
        const engine::Transform* hip = leg.hip.Get();
        const engine::Transform* foot = leg.foot.Get();
        if (!hip || !foot) continue;
        const engine::Vector3 root = hip->position();
        // With the up part removed, a hip 2 units out and a kneeLift of 1 give a hint 2 out and 1
        // up. A hip on the body's axis leaves just the upward part.
        const engine::Vector3 outwards = engine::ProjectOnPlane(root - centre, up);
        const TwoBonePose pose =
            SolveTwoBone(root, foot->position(), leg.upperLength, leg.lowerLength, outwards + up * kneeLift);
        Lay(leg.upperBone.Get(), root, pose.joint);
        Lay(leg.lowerBone.Get(), pose.joint, pose.end);
    }
}

}  // namespace game
