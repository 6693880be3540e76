#include "engine/core/StableIdentity.h"

#include <charconv>
#include <cstdint>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

// FNV-1a, 32 bits: stable across runs and builds, unlike std::hash.
void Mix(uint32_t& hash, std::string_view text) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    // A separator, so "ab"+"c" and "a"+"bc" differ.
    hash ^= 0x1fu;
    hash *= 16777619u;
}

void Mix(uint32_t& hash, int number) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    Mix(hash, std::string_view(digits, size_t(end - digits)));
}

bool Counts(const GameObject* go) { return go && go->IsAlive() && !go->IsDestroyPending(); }

// Rank of the object among the alive siblings (or roots of its scene) that share its name.
int SameNameRank(const GameObject& object) {
    int rank = 0;
    auto visit = [&](const GameObject* sibling) {
        if (sibling == &object) return true;
        if (Counts(sibling) && sibling->name == object.name) ++rank;
        return false;
    };
    if (const Transform* parent = object.transform()->parent()) {
        for (const Transform* child : parent->children())
            if (visit(child->gameObject())) break;
    } else if (const Scene* scene = object.scene()) {
        for (const GameObject* root : scene->RootObjects())
            if (visit(root)) break;
    }
    return rank;
}

uint32_t PathHash(const GameObject& object) {
    std::vector<const GameObject*> path;
    for (const GameObject* go = &object; go; go = go->parentObject()) path.push_back(go);
    uint32_t hash = 2166136261u;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        Mix(hash, (*it)->name);
        Mix(hash, SameNameRank(**it));
    }
    return hash;
}

int NonNegative(uint32_t hash) { return int(hash & 0x7fffffffu); }

}  // namespace

int StableIdentity(const GameObject& object) { return NonNegative(PathHash(object)); }

int StableIdentity(const Component& component) {
    const GameObject* object = component.gameObject();
    if (!object) return 0;
    uint32_t hash = PathHash(*object);
    int rank = 0;
    for (const auto& other : object->components()) {
        if (other.get() == &component) break;
        const Component& c = *other;
        if (typeid(c) == typeid(component)) ++rank;
    }
    // The marker keeps a component apart from a child object of the same path.
    Mix(hash, "#");
    Mix(hash, rank);
    return NonNegative(hash);
}

}  // namespace engine
