#pragma once

namespace engine {

class Component;
class GameObject;

// A number that names the same object again when the same scene is built in a later run, which the
// instance id (a per-process counter) does not: a hash of the object's path of names from its root,
// each name with its rank among same-named siblings. Non-negative. Objects made in a different order
// or under other names get other numbers.
int StableIdentity(const GameObject& object);
// The same for a component: its object's path and its rank among the object's components of its type.
int StableIdentity(const Component& component);

}  // namespace engine
