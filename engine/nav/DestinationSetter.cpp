#include "engine/nav/DestinationSetter.h"

#include <algorithm>

#include "engine/nav/NavMeshSystem.h"
#include "engine/nav/PathAgentBase.h"

namespace engine {

void DestinationSetter::OnEnable() {
    agents_.clear();
    system_ = NavMeshSystem::Get();
    if (system_) system_->Register(this);
}

void DestinationSetter::OnDisable() {
    if (system_) system_->Unregister(this);
    system_ = nullptr;
}

void DestinationSetter::Push() {
    Transform* to = target.Get();
    if (!to) return;
    // Agents may be added after this component; the list is looked up again whenever one is missing.
    if (agents_.empty() || std::any_of(agents_.begin(), agents_.end(), [](const auto& a) { return !a; })) {
        agents_.clear();
        for (PathAgentBase* agent : GetComponents<PathAgentBase>()) agents_.emplace_back(agent);
    }
    const Vector3 where = to->position();
    for (auto& agent : agents_)
        if (PathAgentBase* a = agent.Get()) a->destination = where;
}

}  // namespace engine
