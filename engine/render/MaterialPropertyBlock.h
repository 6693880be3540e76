#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Types.h"

namespace engine {

// Named shader values (floats, colours/vectors, matrices and per-instance arrays) set on one draw
// or one renderer without touching the shared material. Copies share storage until one of them
// is written, so handing a block to a renderer or recording it in a frame is cheap.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value);
    // Ints are kept as floats, as shaders read them.
    void SetInt(std::string_view name, int value) { SetFloat(name, float(value)); }
    void SetColor(std::string_view name, const Color& value) { SetVector(name, value); }
    void SetVector(std::string_view name, const Vector4& value);
    void SetMatrix(std::string_view name, const Matrix4x4& value);
    // Per-instance values for instanced draws; the block keeps its own copy (written over the
    // array already stored under the name, so a block not shared reuses its storage).
    void SetFloatArray(std::string_view name, const std::vector<float>& values);
    void SetFloatArray(std::string_view name, const float* values, int count);
    void SetVectorArray(std::string_view name, const std::vector<Vector4>& values);
    void SetVectorArray(std::string_view name, const Vector4* values, int count);

    // The value under the name, or the fallback when it is absent.
    float GetFloat(std::string_view name, float fallback = 0.f) const;
    int GetInt(std::string_view name, int fallback = 0) const { return int(GetFloat(name, float(fallback))); }
    Color GetColor(std::string_view name, const Color& fallback = Color(0.f)) const {
        return GetVector(name, fallback);
    }
    Vector4 GetVector(std::string_view name, const Vector4& fallback = Vector4(0.f)) const;
    Matrix4x4 GetMatrix(std::string_view name) const;
    // The array under the name, or null.
    const std::vector<float>* GetFloatArray(std::string_view name) const;
    const std::vector<Vector4>* GetVectorArray(std::string_view name) const;

    // Whether a value of that kind is stored under the name.
    bool HasFloat(std::string_view name) const;
    bool HasVector(std::string_view name) const;
    bool HasColor(std::string_view name) const { return HasVector(name); }
    // True when any kind of value is stored under the name.
    bool HasProperty(std::string_view name) const;
    // Values of `other` override or join the ones here.
    void MergeFrom(const MaterialPropertyBlock& other);

    // Gives this block storage of its own when it shares it with a copy, so neither sees the
    // other's later writes.
    void Unshare();
    // Forgets every value.
    void Clear() { data_.reset(); }
    bool isEmpty() const;

    // Every value of one kind, by name (backends and tools walk these).
    const std::map<std::string, float, std::less<>>& floats() const;
    const std::map<std::string, Vector4, std::less<>>& vectors() const;
    const std::map<std::string, std::vector<float>, std::less<>>& floatArrays() const;
    const std::map<std::string, std::vector<Vector4>, std::less<>>& vectorArrays() const;

private:
    struct Data {
        std::map<std::string, float, std::less<>> floats;
        std::map<std::string, Vector4, std::less<>> vectors;
        std::map<std::string, Matrix4x4, std::less<>> matrices;
        std::map<std::string, std::vector<float>, std::less<>> floatArrays;
        std::map<std::string, std::vector<Vector4>, std::less<>> vectorArrays;
    };
    Data& Mutable();
    std::shared_ptr<Data> data_;
};

}  // namespace engine
