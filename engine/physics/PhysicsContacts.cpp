// PhysicsWorld: the contact rules, and turning the step's manifolds into enter, stay and exit callbacks.
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include <algorithm>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::detail {

namespace {

bool BodyAwake(const ColliderState* c) { return c && c->body && c->body->body->isActive(); }

bool Dynamic(const ColliderState& c) { return c.inCompound && c.body && !c.body->kinematic; }

// The contact rules: never within one body, never across ignored layers; a trigger needs a
// rigidbody on either side, a solid contact a dynamic body.
bool PairAllowed(const ColliderState& a, const ColliderState& b) {
    if (a.body && a.body == b.body) return false;
    if (Physics::GetIgnoreLayerCollision(a.layer, b.layer)) return false;
    if (a.trigger || b.trigger) return a.body || b.body;
    return Dynamic(a) || Dynamic(b);
}

// Pairs that can never produce anything are kept out of the broad phase.
bool ObjectsMayPair(const btCollisionObject* o0, const btCollisionObject* o1) {
    ColliderState* a = AsCollider(o0);
    ColliderState* b = AsCollider(o1);
    BodyState* ba = AsBody(o0);
    BodyState* bb = AsBody(o1);
    if (a && b) return (a->body || b->body) && !(a->body && a->body == b->body);
    // Two kinematic bodies never touch; a body changing kinematic leaves and rejoins the broad phase.
    if (ba && bb) return ba != bb && (!ba->kinematic || !bb->kinematic);
    if (ba && b) return b->body != ba;
    if (a && bb) return a->body != bb;
    return false;
}

// Whether an object takes part in this step's narrow phase: an awake body, or a lone collider that
// moves with one, or that joined or moved since the last step.
bool Awake(const btCollisionObject* o) {
    if (AsBody(o)) return o->isActive();
    const ColliderState* c = AsCollider(o);
    return c && (c->fresh || BodyAwake(c));
}

bool KeyLess(uint64_t lo1, uint64_t hi1, bool t1, uint64_t lo2, uint64_t hi2, bool t2) {
    if (lo1 != lo2) return lo1 < lo2;
    if (hi1 != hi2) return hi1 < hi2;
    return t1 < t2;
}

Vector3 PreVelocity(const ColliderState* s) { return s && s->body ? s->body->preStepVelocity : Vector3(0.0f); }

// A collider of a contact record still in the world.
bool Live(const ColliderState* s) { return !s->retired; }

// Sends a contact to the collider's object and, when it differs, its rigidbody's object.
template <typename Send>
void SendTo(const ColliderState* self, const ColliderState* other, Send&& send) {
    if (!Live(self) || !Live(other)) return;
    GameObject* own = self->collider->gameObject();
    Rigidbody* rb = BodyOf(self);
    GameObject* bodyObject = rb ? rb->gameObject() : nullptr;
    send(own);
    if (bodyObject && bodyObject != own && Live(self) && Live(other)) send(bodyObject);
}

// The one collider an object stands for, when it has exactly one.
const ColliderState* SingleCollider(const btCollisionObject* o) {
    if (const ColliderState* c = AsCollider(o)) return c;
    const BodyState* b = AsBody(o);
    return b && b->direct ? b->children[0] : nullptr;
}

bool ChildPairAllowed(const btCollisionShape* s0, const btCollisionShape* s1) {
    const auto* a = static_cast<const ColliderState*>(s0->getUserPointer());
    const auto* b = static_cast<const ColliderState*>(s1->getUserPointer());
    return !a || !b || PairAllowed(*a, *b);
}

bool ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1,
                  int, int) {
    static const PhysicMaterial kDefault;
    const ColliderState* a = FromWrapper(w0);
    const ColliderState* b = FromWrapper(w1);
    const PhysicMaterial& ma = a ? a->collider->contactMaterial() : kDefault;
    const PhysicMaterial& mb = b ? b->collider->contactMaterial() : kDefault;
    cp.m_combinedFriction = std::max(0.0f, (ma.dynamicFriction + mb.dynamicFriction) * 0.5f);
    cp.m_combinedRestitution = std::clamp((ma.bounciness + mb.bounciness) * 0.5f, 0.0f, 1.0f);
    return true;
}

}  // namespace

ColliderState* Resolve(const btCollisionObject* o, int index) {
    if (ColliderState* c = AsCollider(o)) return c;
    if (BodyState* b = AsBody(o)) {
        if (b->direct) return b->children[0];
        if (index >= 0 && size_t(index) < b->children.size()) return b->children[size_t(index)];
    }
    return nullptr;
}

ColliderState* FromWrapper(const btCollisionObjectWrapper* w) {
    for (const btCollisionObjectWrapper* p = w; p; p = p->m_parent)
        if (auto* s = static_cast<ColliderState*>(p->getCollisionShape()->getUserPointer())) return s;
    return w ? AsCollider(w->getCollisionObject()) : nullptr;
}

void InstallContactHooks() {
    gContactAddedCallback = &ContactAdded;
    gCompoundChildShapePairCallback = &ChildPairAllowed;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    // Two kinematic bodies never touch; told by their proxies alone, as crowds of them may overlap.
    if (p0->m_collisionFilterGroup == btBroadphaseProxy::KinematicFilter &&
        p1->m_collisionFilterGroup == btBroadphaseProxy::KinematicFilter)
        return false;
    return ObjectsMayPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                          static_cast<const btCollisionObject*>(p1->m_clientObject));
}

bool Dispatcher::needsCollision(const btCollisionObject* o0, const btCollisionObject* o1) {
    if (!ObjectsMayPair(o0, o1)) return false;
    if (!Awake(o0) && !Awake(o1)) return false;
    const ColliderState* s0 = SingleCollider(o0);
    const ColliderState* s1 = SingleCollider(o1);
    if (s0 && s1) return PairAllowed(*s0, *s1);
    ColliderState* a = AsCollider(o0);
    ColliderState* b = AsCollider(o1);
    BodyState* ba = AsBody(o0);
    BodyState* bb = AsBody(o1);
    if (ba && bb) return !ba->kinematic || !bb->kinematic;
    // A body against a lone collider; layers are checked per child shape.
    const ColliderState* c = a ? a : b;
    const BodyState* body = ba ? ba : bb;
    return c->trigger || !body->kinematic;
}

void PhysicsWorld::WakeTouching(const btCollisionObject* o) {
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* other = m->getBody0() == o   ? m->getBody1()
                                         : m->getBody1() == o ? m->getBody0()
                                                              : nullptr;
        if (other) const_cast<btCollisionObject*>(other)->activate();
    }
}

void PhysicsWorld::GatherContacts() {
    contacts.clear();
    runs.clear();
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        const size_t manifoldRuns = runs.size();
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            ColliderState* c0 = Resolve(o0, pt.m_index0);
            ColliderState* c1 = Resolve(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const bool trigger = c0->trigger || c1->trigger;
            // The solver already acts on points slightly apart; one it pushed on is a touch.
            const bool touching = trigger ? pt.getDistance() <= 0.0f
                                          : pt.getDistance() <= kContactOffset || pt.getAppliedImpulse() > 0.0f;
            if (!touching || !PairAllowed(*c0, *c1)) continue;
            const bool swap = c0->serial > c1->serial;
            ColliderState* a = swap ? c1 : c0;
            ColliderState* b = swap ? c0 : c1;
            if (runs.size() == manifoldRuns || runs.back().a != a || runs.back().b != b)
                runs.push_back({a->serial, b->serial, trigger, BodyAwake(a) || BodyAwake(b), a, b, contacts.size(), 0});
            if (trigger) continue;
            // The manifold's normal points from its second body towards its first.
            const Vector3 normal = FromBt(pt.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
            contacts.push_back({FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f), normal,
                                pt.getDistance(), pt.getAppliedImpulse()});
            ++runs.back().count;
        }
    }
    // Runs of one pair keep the order their points were gathered in (a non-trigger run's first point
    // tells it; trigger runs carry no points), without the buffer a stable sort takes every step.
    std::sort(runs.begin(), runs.end(), [](const ContactRun& x, const ContactRun& y) {
        return std::tie(x.lo, x.hi, x.trigger, x.first) < std::tie(y.lo, y.hi, y.trigger, y.first);
    });
    nextPairs.clear();
    for (size_t i = 0; i < runs.size();) {
        size_t j = i + 1;
        while (j < runs.size() && runs[j].lo == runs[i].lo && runs[j].hi == runs[i].hi &&
               runs[j].trigger == runs[i].trigger)
            ++j;
        const ContactRun& r = runs[i];
        PairRecord p{r.lo, r.hi, r.trigger, r.awake, r.a, r.b, r.first, r.count};
        if (j > i + 1) {
            // One pair over several manifolds: gather its points into one block.
            p.first = contacts.size();
            p.count = 0;
            for (size_t k = i; k < j; ++k) {
                p.awake = p.awake || runs[k].awake;
                for (size_t q = runs[k].first; q < runs[k].first + runs[k].count; ++q) {
                    contacts.push_back(contacts[q]);
                    ++p.count;
                }
            }
        }
        nextPairs.push_back(p);
        i = j;
    }
}

void PhysicsWorld::MakeCollision(const PairRecord& p, bool forA, Collision& col) const {
    const ColliderState* so = forA ? p.b : p.a;
    const ColliderState* ss = forA ? p.a : p.b;
    Collider* o = so->collider;
    Rigidbody* rb = BodyOf(so);
    Collider* self = ss->collider;
    col.contacts.clear();
    col.impulse = Vector3(0.0f);
    col.collider = o;
    col.rigidbody = rb;
    col.gameObject = o->gameObject();
    col.transform = rb ? rb->transform() : o->transform();
    const float sign = forA ? 1.0f : -1.0f;
    col.contacts.reserve(p.count);
    for (size_t k = p.first; k < p.first + p.count; ++k) {
        const ContactEntry& e = contacts[k];
        col.contacts.push_back({e.point, e.normal * sign, e.separation, self, o});
        col.impulse += e.normal * sign * e.impulse;
    }
    col.relativeVelocity = PreVelocity(ss) - PreVelocity(so);
}

void PhysicsWorld::Deliver(const PairRecord& p, ContactPhase phase, bool hasContacts) {
    if (p.trigger) {
        SendTo(p.a, p.b, [&](GameObject* go) { Engine::DispatchTrigger(go, phase, p.b->collider); });
        SendTo(p.b, p.a, [&](GameObject* go) { Engine::DispatchTrigger(go, phase, p.a->collider); });
        return;
    }
    if (!Live(p.a) || !Live(p.b)) return;
    PairRecord view = p;
    if (!hasContacts) view.count = 0;
    // One reused record: callbacks may only read it while they run.
    MakeCollision(view, true, scratch);
    SendTo(p.a, p.b, [&](GameObject* go) { Engine::DispatchCollision(go, phase, scratch); });
    if (!Live(p.a) || !Live(p.b)) return;
    MakeCollision(view, false, scratch);
    SendTo(p.b, p.a, [&](GameObject* go) { Engine::DispatchCollision(go, phase, scratch); });
}

void PhysicsWorld::ReportContacts() {
    GatherContacts();
    events.clear();
    events.reserve(nextPairs.size() + pairs.size());
    size_t i = 0, j = 0;
    while (i < pairs.size() || j < nextPairs.size()) {
        const PairRecord* prev = i < pairs.size() ? &pairs[i] : nullptr;
        const PairRecord* cur = j < nextPairs.size() ? &nextPairs[j] : nullptr;
        if (prev && (!cur || KeyLess(prev->lo, prev->hi, prev->trigger, cur->lo, cur->hi, cur->trigger))) {
            // Gone from the touching set; a collider that left the world leaves silently.
            if (Live(prev->a) && Live(prev->b)) events.push_back({prev, ContactPhase::Exit});
            ++i;
        } else if (cur && (!prev || KeyLess(cur->lo, cur->hi, cur->trigger, prev->lo, prev->hi, prev->trigger))) {
            events.push_back({cur, ContactPhase::Enter});
            ++j;
        } else {
            if (cur->awake) events.push_back({cur, ContactPhase::Stay});
            ++i;
            ++j;
        }
    }
    for (const ContactEvent& e : events) Deliver(*e.pair, e.phase, e.phase != ContactPhase::Exit);
    pairs.swap(nextPairs);
    for (auto& p : pairs) p.count = 0;
}

}  // namespace engine::detail
