/*
 * Keeps named parameters in a flat list and advances the animator's playback clock. Overloads
 * taking a name hash it and then follow the same path as those taking an id: Expect finds the
 * entry and checks its kind, and the caller touches a value field only when a pointer comes back.
 * Otherwise a warning is logged, a write is dropped and a read gives false or 0. Parameters
 * therefore have to be declared with AddParameter before they are set or read.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float: return "Float";
        case AnimatorControllerParameterType::Int: return "Int";
        case AnimatorControllerParameterType::Bool: return "Bool";
        case AnimatorControllerParameterType::Trigger: return "Trigger";
    }
    return "?";
}

// How a parameter asked for by id alone is named in a warning; made only when one is logged.
std::string Shown(int hash, std::string_view name) {
    return name.empty() ? Format("Hash {0}", hash) : std::string(name);
}
}  // namespace

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: cheap, stable across runs and platforms.
    uint32_t h = 2166136261u;
    // Bytes are read as unsigned so that characters above 127 hash the same whether or not plain
    // char is signed. The multiplication wraps modulo 2^32, which is well defined for uint32_t.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // Ids with the top bit set come out negative: "a" hashes to 0xE40C292C, which is -468965076 as
    // an int. A negative id is an ordinary one, not an error code.
    return int(h);
}

void Animator::AddParameter(const std::string& name, AnimatorControllerParameterType type) {
    const int hash = StringToHash(name);
    // Duplicates are detected by hash, and the type is not compared: declaring a name as Int and
    // again as Float leaves it an Int with its current value.
    if (Find(hash)) return;
    Parameter p;
    p.name = name;
    p.nameHash = hash;
    p.type = type;
    // Growing the vector can move its elements, so a pointer from Find or Expect must not be kept
    // across a call to AddParameter.
    parameters_.push_back(std::move(p));
}

Animator::Parameter* Animator::Find(int hash) {
    for (Parameter& p : parameters_)
        if (p.nameHash == hash) return &p;
    return nullptr;
}

const Animator::Parameter* Animator::Find(int hash) const {
    for (const Parameter& p : parameters_)
        if (p.nameHash == hash) return &p;
    return nullptr;
}

// Compares the text itself and logs nothing, so it suits probing for an optional parameter where
// Expect would warn.
bool Animator::HasParameter(std::string_view name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return true;
    return false;
}

bool Animator::HasParameter(int id) const { return Find(id) != nullptr; }

const Animator::Parameter* Animator::Expect(int hash, std::string_view shownName,
                                            AnimatorControllerParameterType type) const {
    const Parameter* p = Find(hash);
    if (!p) {
        Debug::LogWarning(Format("Parameter '{0}' does not exist.", Shown(hash, shownName)));
        return nullptr;
    }
    // Bool reads also serve triggers, as a trigger is a self-resetting bool.
    const bool boolish =
        (type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger) &&
        (p->type == AnimatorControllerParameterType::Bool || p->type == AnimatorControllerParameterType::Trigger);
    // Kinds must match exactly apart from the Bool and Trigger pair; numbers are not converted.
    // GetFloat on an Int parameter warns and yields 0, while GetBool on a Trigger passes.
    if (p->type != type && !boolish) {
        Debug::LogWarning(Format("Parameter '{0}' is a {1}, not a {2}.", p->name, TypeName(p->type), TypeName(type)));
        return nullptr;
    }
    return p;
}

Animator::Parameter* Animator::Expect(int hash, std::string_view shownName, AnimatorControllerParameterType type) {
    // The cast to const selects the const overload; without it this function would call itself
    // forever. Casting the result back is legal because this object is not const here.
    return const_cast<Parameter*>(static_cast<const Animator*>(this)->Expect(hash, shownName, type));
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Expect(StringToHash(name), name, AnimatorControllerParameterType::Bool)) p->boolValue = value;
}
void Animator::SetBool(int id, bool value) {
    if (Parameter* p = Expect(id, {}, AnimatorControllerParameterType::Bool)) p->boolValue = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Expect(StringToHash(name), name, AnimatorControllerParameterType::Bool);
    return p && p->boolValue;
}
bool Animator::GetBool(int id) const {
    const Parameter* p = Expect(id, {}, AnimatorControllerParameterType::Bool);
    return p && p->boolValue;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = Expect(StringToHash(name), name, AnimatorControllerParameterType::Float)) p->floatValue = value;
}
void Animator::SetFloat(int id, float value) {
    if (Parameter* p = Expect(id, {}, AnimatorControllerParameterType::Float)) p->floatValue = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Expect(StringToHash(name), name, AnimatorControllerParameterType::Float);
    return p ? p->floatValue : 0.f;
}
float Animator::GetFloat(int id) const {
    const Parameter* p = Expect(id, {}, AnimatorControllerParameterType::Float);
    return p ? p->floatValue : 0.f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = Expect(StringToHash(name), name, AnimatorControllerParameterType::Int)) p->intValue = value;
}
void Animator::SetInteger(int id, int value) {
    if (Parameter* p = Expect(id, {}, AnimatorControllerParameterType::Int)) p->intValue = value;
}
int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Expect(StringToHash(name), name, AnimatorControllerParameterType::Int);
    return p ? p->intValue : 0;
}
int Animator::GetInteger(int id) const {
    const Parameter* p = Expect(id, {}, AnimatorControllerParameterType::Int);
    return p ? p->intValue : 0;
}

void Animator::SetTrigger(std::string_view name) {
    // A trigger is stored in boolValue, so setting it twice before a reset has the same effect as
    // setting it once, and GetBool sees it at once.
    if (Parameter* p = Expect(StringToHash(name), name, AnimatorControllerParameterType::Trigger)) p->boolValue = true;
}
void Animator::SetTrigger(int id) {
    if (Parameter* p = Expect(id, {}, AnimatorControllerParameterType::Trigger)) p->boolValue = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Expect(StringToHash(name), name, AnimatorControllerParameterType::Trigger)) p->boolValue = false;
}
void Animator::ResetTrigger(int id) {
    if (Parameter* p = Expect(id, {}, AnimatorControllerParameterType::Trigger)) p->boolValue = false;
}

// Adds up steps rather than scaling total time, so a change of speed affects only later frames and
// causes no jump. A 0.02 s frame at speed 2 adds 0.04 s; a negative speed runs the clock
// backwards.
void Animator::Update() { playbackTime_ += Time::deltaTime() * speed; }

}  // namespace engine
