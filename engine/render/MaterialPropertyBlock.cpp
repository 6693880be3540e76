/*
 * Keeps named shader values in one map per kind, all inside a single Data object that copied
 * blocks share. Setters go through Mutable(), which hands out storage no other block holds, so a
 * write never shows in a copy made earlier. Getters read data_ directly and treat a null pointer
 * as a block with no values. Because the kinds live in separate maps, one name can hold a float
 * and a vector at the same time, and setting one leaves the other in place.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// Looks the name up as a string_view, which the maps' std::less<> comparison allows, so a
// std::string is built only when the name is new.
template <typename Map, typename T>
void Put(Map& map, std::string_view name, T&& value) {
    auto it = map.find(name);
    if (it != map.end())
        it->second = std::forward<T>(value);
    else
        map.emplace(std::string(name), std::forward<T>(value));
}

// An array written over the one already under the name, in its storage while it is big enough.
template <typename Map, typename T>
void PutArray(Map& map, std::string_view name, const T* values, int count) {
    // A zero or negative count gives an empty range, so the name ends up with an empty array and
    // still counts as present in HasProperty.
    const T* end = values + std::max(0, count);
    auto it = map.find(name);
    if (it != map.end())
        it->second.assign(values, end);
    else
        map.emplace(std::string(name), std::vector<T>(values, end));
}

template <typename Map>
const typename Map::mapped_type* Find(const Map& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

// The very bits already stored under the name (so -0 and NaN payloads still count as a change).
template <typename Map, typename T>
bool Holds(const Map& map, std::string_view name, const T& value) {
    const auto* stored = Find(map, name);
    return stored && std::memcmp(stored, &value, sizeof(T)) == 0;
}

// One empty map per map type, living as long as the process, so the accessors that return a
// reference have something to refer to when the block has no storage.
template <typename Map>
const Map& EmptyOf() {
    static const Map empty;
    return empty;
}

}  // namespace

// Every write must get its Data from here. With no storage it creates some; with two blocks on one
// Data the use count is 2, so the writer moves to a clone and the other block keeps the old
// values; with a count of 1 it writes in place.
MaterialPropertyBlock::Data& MaterialPropertyBlock::Mutable() {
    if (!data_)
        data_ = std::make_shared<Data>();
    else if (data_.use_count() > 1)
        data_ = std::make_shared<Data>(*data_);
    return *data_;
}

// Writing back what is already stored changes nothing, and would copy storage a recorded frame shares.
void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    if (data_ && Holds(data_->floats, name, value)) return;
    Put(Mutable().floats, name, value);
}
void MaterialPropertyBlock::SetVector(std::string_view name, const Vector4& value) {
    if (data_ && Holds(data_->vectors, name, value)) return;
    Put(Mutable().vectors, name, value);
}
void MaterialPropertyBlock::SetMatrix(std::string_view name, const Matrix4x4& value) {
    if (data_ && Holds(data_->matrices, name, value)) return;
    Put(Mutable().matrices, name, value);
}

// The array setters do not compare with what is stored, so even an identical array makes a shared
// block take its own copy.
void MaterialPropertyBlock::SetFloatArray(std::string_view name, const std::vector<float>& values) {
    Put(Mutable().floatArrays, name, values);
}
void MaterialPropertyBlock::SetFloatArray(std::string_view name, const float* values, int count) {
    PutArray(Mutable().floatArrays, name, values, count);
}
void MaterialPropertyBlock::SetVectorArray(std::string_view name, const std::vector<Vector4>& values) {
    Put(Mutable().vectorArrays, name, values);
}
void MaterialPropertyBlock::SetVectorArray(std::string_view name, const Vector4* values, int count) {
    PutArray(Mutable().vectorArrays, name, values, count);
}

float MaterialPropertyBlock::GetFloat(std::string_view name, float fallback) const {
    const float* v = data_ ? Find(data_->floats, name) : nullptr;
    return v ? *v : fallback;
}
Vector4 MaterialPropertyBlock::GetVector(std::string_view name, const Vector4& fallback) const {
    const Vector4* v = data_ ? Find(data_->vectors, name) : nullptr;
    return v ? *v : fallback;
}
// An absent matrix reads as the identity, since there is no fallback to pass in.
Matrix4x4 MaterialPropertyBlock::GetMatrix(std::string_view name) const {
    const Matrix4x4* v = data_ ? Find(data_->matrices, name) : nullptr;
    return v ? *v : Matrix4x4(1.f);
}
// The pointer leads into the block's current storage. Do not keep it across writes: a write may
// change the array, or move this block to a clone while the pointer still refers to the old
// storage.
const std::vector<float>* MaterialPropertyBlock::GetFloatArray(std::string_view name) const {
    return data_ ? Find(data_->floatArrays, name) : nullptr;
}
const std::vector<Vector4>* MaterialPropertyBlock::GetVectorArray(std::string_view name) const {
    return data_ ? Find(data_->vectorArrays, name) : nullptr;
}

bool MaterialPropertyBlock::HasFloat(std::string_view name) const { return data_ && Find(data_->floats, name); }
bool MaterialPropertyBlock::HasVector(std::string_view name) const { return data_ && Find(data_->vectors, name); }
bool MaterialPropertyBlock::HasProperty(std::string_view name) const {
    return data_ && (Find(data_->floats, name) || Find(data_->vectors, name) || Find(data_->matrices, name) ||
                     Find(data_->floatArrays, name) || Find(data_->vectorArrays, name));
}

void MaterialPropertyBlock::Unshare() {
    if (data_ && data_.use_count() > 1) data_ = std::make_shared<Data>(*data_);
}

void MaterialPropertyBlock::MergeFrom(const MaterialPropertyBlock& other) {
    if (!other.data_) return;
    if (!data_) {
        // With nothing here to keep, sharing the other block's storage gives the same result as
        // copying it, and the next write to either block separates them.
        data_ = other.data_;
        return;
    }
    // Taken once before the loops, so any clone is made before the first entry is written. An
    // array from the other block replaces the whole array here, even when it is shorter.
    Data& d = Mutable();
    for (auto& [k, v] : other.data_->floats) d.floats[k] = v;
    for (auto& [k, v] : other.data_->vectors) d.vectors[k] = v;
    for (auto& [k, v] : other.data_->matrices) d.matrices[k] = v;
    for (auto& [k, v] : other.data_->floatArrays) d.floatArrays[k] = v;
    for (auto& [k, v] : other.data_->vectorArrays) d.vectorArrays[k] = v;
}

bool MaterialPropertyBlock::isEmpty() const {
    return !data_ || (data_->floats.empty() && data_->vectors.empty() && data_->matrices.empty() &&
                      data_->floatArrays.empty() && data_->vectorArrays.empty());
}

const std::map<std::string, float, std::less<>>& MaterialPropertyBlock::floats() const {
    return data_ ? data_->floats : EmptyOf<std::map<std::string, float, std::less<>>>();
}
const std::map<std::string, Vector4, std::less<>>& MaterialPropertyBlock::vectors() const {
    return data_ ? data_->vectors : EmptyOf<std::map<std::string, Vector4, std::less<>>>();
}
const std::map<std::string, std::vector<float>, std::less<>>& MaterialPropertyBlock::floatArrays() const {
    return data_ ? data_->floatArrays : EmptyOf<std::map<std::string, std::vector<float>, std::less<>>>();
}
const std::map<std::string, std::vector<Vector4>, std::less<>>& MaterialPropertyBlock::vectorArrays() const {
    return data_ ? data_->vectorArrays : EmptyOf<std::map<std::string, std::vector<Vector4>, std::less<>>>();
}

}  // namespace engine
