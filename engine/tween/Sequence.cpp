/*
 * Each method passes this sequence's id and a placement to the current TweenSystem, which holds
 * the timeline; without a system the call changes nothing. They return a copy of the handle, which
 * names the same sequence, so calls can be chained, and their order matters because Append and
 * Join depend on what was added before.
 */
#include "engine/tween/Sequence.h"

#include <utility>

#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {
using Place = TweenSystem::Place;
}  // namespace

Sequence Sequence::Append(TweenHandle tween) const {
    if (TweenSystem* s = TweenSystem::Current()) s->Insert(id_, Place::Append, 0.f, tween.id());
    return *this;
}

Sequence Sequence::Join(TweenHandle tween) const {
    if (TweenSystem* s = TweenSystem::Current()) s->Insert(id_, Place::Join, 0.f, tween.id());
    return *this;
}

// The caller's time goes along with Place::At; the other placements pass 0.
Sequence Sequence::Insert(float time, TweenHandle tween) const {
    if (TweenSystem* s = TweenSystem::Current()) s->Insert(id_, Place::At, time, tween.id());
    return *this;
}

Sequence Sequence::Prepend(TweenHandle tween) const {
    if (TweenSystem* s = TweenSystem::Current()) s->Insert(id_, Place::Prepend, 0.f, tween.id());
    return *this;
}

// The flag picks the side: false puts the gap at the end, true at the start.
Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenSystem* s = TweenSystem::Current()) s->InsertInterval(id_, false, seconds);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (TweenSystem* s = TweenSystem::Current()) s->InsertInterval(id_, true, seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (TweenSystem* s = TweenSystem::Current()) s->InsertCallback(id_, Place::Append, 0.f, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float time, std::function<void()> callback) const {
    if (TweenSystem* s = TweenSystem::Current()) s->InsertCallback(id_, Place::At, time, std::move(callback));
    return *this;
}

Sequence Sequence::PrependCallback(std::function<void()> callback) const {
    if (TweenSystem* s = TweenSystem::Current()) s->InsertCallback(id_, Place::Prepend, 0.f, std::move(callback));
    return *this;
}

}  // namespace engine
