/*
 * Compares the world values a transform reports with values recomputed from local poses, and
 * counts the change reports its watchers get. Both tests build the same small hierarchy, look at
 * its deepest object and change something at, above or beside it. In the first, the order of read,
 * change and compare matters: without the early read there would be no kept value that could go
 * stale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/TransformWatcher.h"
#include "engine/core/VectorMath.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// The world matrix worked out from the local poses alone, with nothing kept between calls.
Matrix4x4 FromScratch(const Transform* t) {
    // The rightmost matrix meets a point first, so scale applies before rotation and rotation
    // before translation; the parent's matrix goes on the left for the same reason.
    const Matrix4x4 local = glm::translate(Matrix4x4(1.f), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
                            glm::scale(Matrix4x4(1.f), t->localScale());
    return t->parent() ? FromScratch(t->parent()) * local : local;
}

// Rotations are chained on their own because a non-uniform scale above a turned child shears the
// full matrix, and a rotation can't simply be read back from that.
Quaternion RotationFromScratch(const Transform* t) {
    return t->parent() ? RotationFromScratch(t->parent()) * t->localRotation() : t->localRotation();
}

// glm indexes by column first, so column 3 in a failure message is the translation.
void ExpectNear(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << "column " << c << " row " << r;
}

// Three objects in a chain, root > mid > leaf, and a second root to move things under.
struct Chain {
    // Has to stay the first member: members are initialised in order, each transform comes from
    // this world, and mid and leaf need their parent's pointer already set.
    engine::testing::World world;
    Transform* root = world.Create("root")->transform();
    Transform* mid = world.Create("mid", root)->transform();
    Transform* leaf = world.Create("leaf", mid)->transform();
    Transform* other = world.Create("other")->transform();

    // These poses put leaf at about (2, 3, 4.73) in the world: mid's 30 degree turn swings leaf's
    // offset (0, 0, 2) to (1, 0, 1.73), and root and mid add (1, 3, 3).
    Chain() {
        root->SetLocalPosition({1, 2, 3});
        mid->SetLocalPosition({0, 1, 0});
        mid->SetLocalRotation(Euler(0, 30, 0));
        leaf->SetLocalPosition({0, 0, 2});
        other->SetPosition({-5, 0, 0});
        other->SetLocalScale({2, 2, 2});
    }
};

// Tells how often its transform was reported changed.
struct CountingWatcher final : TransformWatcher {
    int told = 0;
    void TransformChanged(Transform&) override { ++told; }
};

TEST(TransformTest, WorldValuesFollowEveryChangeAboveThemAfterTheyWereRead) {
    struct Case {
        const char* name;
        std::function<void(Chain&)> change;
    };
    const Case cases[] = {
        {"root moved",
         [](Chain& c) {
             c.root->SetPosition({4, 0, -1});
         }},
        {"root moved twice",
         [](Chain& c) {
             c.root->SetPosition({4, 0, -1});
             c.root->SetPosition({7, 1, -1});
         }},
        {"mid turned", [](Chain& c) { c.mid->Rotate(Vector3(0, 1, 0), 45.0f); }},
        {"root scaled",
         [](Chain& c) {
             c.root->SetLocalScale({1, 3, 0.5f});
         }},
        {"mid moved and turned at once",
         [](Chain& c) {
             c.mid->SetPositionAndRotation({3, 3, 3}, Euler(10, 0, 0));
         }},
        {"leaf moved",
         [](Chain& c) {
             c.leaf->SetLocalPosition({1, 0, 0});
         }},
        {"mid moved under another parent", [](Chain& c) { c.mid->SetParent(c.other, true); }},
        {"mid moved under another parent keeping its local pose", [](Chain& c) { c.mid->SetParent(c.other, false); }},
        {"mid taken out of the hierarchy", [](Chain& c) { c.mid->SetParent(nullptr, false); }},
        {"root turned about a point",
         [](Chain& c) {
             c.root->RotateAround({0, 0, 0}, {0, 1, 0}, 90.0f);
         }},
        {"children of root detached, then root moved",
         [](Chain& c) {
             // Once detached, mid is a root itself, so the move that follows must not reach leaf.
             c.root->DetachChildren();
             c.root->SetPosition({0, 9, 0});
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Chain c;
        // Reading first keeps the values, so a change must reach what was kept.
        (void)c.leaf->localToWorldMatrix();
        (void)c.leaf->worldToLocalMatrix();
        (void)c.leaf->rotation();
        (void)c.leaf->lossyScale();
        k.change(c);
        // Worked out after the change from the hierarchy as it now stands, so a row needs no
        // expected numbers of its own.
        const Matrix4x4 expected = FromScratch(c.leaf);
        ExpectNear(c.leaf->localToWorldMatrix(), expected);
        ExpectNear(c.leaf->worldToLocalMatrix(), glm::inverse(expected));
        EXPECT_NEAR(Angle(c.leaf->rotation(), RotationFromScratch(c.leaf)), 0.0f, 1e-2f);
        const Vector3 p = c.leaf->position();
        EXPECT_NEAR(Distance(p, Vector3(expected[3])), 0.0f, 1e-4f);
        EXPECT_NEAR(Distance(c.leaf->InverseTransformPoint(p), Vector3(0.0f)), 0.0f, 1e-4f);
    }
}

// The steps share one chain, so their order matters: the second row expects no report just because
// the first already put leaf at {5, 0, 0}.
TEST(TransformTest, AWatcherIsToldOfEveryChangeOfItsTransformOrAParentOnly) {
    Chain c;
    CountingWatcher watcher;
    c.leaf->AddWatcher(&watcher);
    struct Step {
        const char* name;
        std::function<void(Chain&)> change;
        int told;
    };
    const Step steps[] = {
        {"leaf moved",
         [](Chain& k) {
             k.leaf->SetLocalPosition({5, 0, 0});
         },
         1},
        {"the same position again",
         [](Chain& k) {
             k.leaf->SetLocalPosition({5, 0, 0});
         },
         0},
        // Nothing reads the world pose in between: each change must still be told.
        {"root moved twice unread",
         [](Chain& k) {
             k.root->SetPosition({1, 1, 1});
             k.root->SetPosition({2, 1, 1});
         },
         2},
        {"a root elsewhere moved",
         [](Chain& k) {
             k.other->SetPosition({0, 0, 9});
         },
         0},
        {"mid moved under the other root", [](Chain& k) { k.mid->SetParent(k.other, false); }, 1},
        {"the other root, its new parent, turned",
         [](Chain& k) {
             // leaf hangs two levels below this root by now, so the report has to travel down
             // through mid.
             k.other->Rotate({0, 90, 0});
         },
         1},
        {"the old root moved",
         [](Chain& k) {
             k.root->SetPosition({0, 0, 0});
         },
         0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        watcher.told = 0;
        s.change(c);
        EXPECT_EQ(watcher.told, s.told);
    }
    // The watcher was declared after the chain and is destroyed before it, so it must come off
    // leaf while both still exist.
    c.leaf->RemoveWatcher(&watcher);
    watcher.told = 0;
    // One change above leaf and one of leaf itself, both of which would have been reported while
    // watching.
    c.other->SetPosition({3, 3, 3});
    c.leaf->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(watcher.told, 0) << "no longer watching";
}

}  // namespace
