#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Types.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

// How a surface is drawn: a shader kind and its named values. Materials are shared by the
// renderers that use them (shared_ptr); per-renderer differences go in a MaterialPropertyBlock.
class Material {
public:
    // The shader kinds every backend knows.
    static constexpr const char* kLit = "Lit";
    static constexpr const char* kUnlit = "Unlit";
    // A lives bar along the quad's u: "_Fill" in "_BarColor", a trail from "_PreviousFill" in
    // "_DamageColor" that closes over 1 / "_DamageLerpSpeed" seconds of "_TimeSinceDamage", the
    // rest in "_BgColor". Unlit.
    static constexpr const char* kBar = "Bar";
    // The property that holds the main colour.
    static constexpr const char* kColor = "_Color";

    Material() = default;
    // A material of a shader kind with no values yet (the colour reads white).
    explicit Material(std::string materialName, std::string shaderName = kLit)
        : name(std::move(materialName)), shader(std::move(shaderName)) {}
    Material(const Material&) = default;
    Material& operator=(const Material&) = default;

    // A shared material of the given colour.
    static std::shared_ptr<Material> Create(std::string materialName, const Color& color,
                                            std::string shaderName = kLit);

    std::string name;
    // "Lit" (directional light and ambient), "Unlit" or "Bar".
    std::string shader = kLit;
    // Opaque below 3000; from 3000 the material is blended and drawn after the opaque ones.
    int renderQueue = 2000;
    // Set by code that draws this material with Graphics::DrawMeshInstanced.
    bool enableInstancing = false;
    // For instanced draws: the per-instance colour array, and an optional per-instance fill
    // array (0..1 along the mesh's u coordinate; the rest of the quad is drawn dimmed).
    std::string instanceColorArray = kColor;
    std::string instanceFillArray;

    // The main colour ("_Color"); white when unset.
    Color color() const { return properties.GetColor(kColor, Color(1.f)); }
    void SetColor(const Color& c) { properties.SetColor(kColor, c); }

    // Named values, as on MaterialPropertyBlock.
    void SetFloat(std::string_view n, float v) { properties.SetFloat(n, v); }
    void SetInt(std::string_view n, int v) { properties.SetInt(n, v); }
    void SetColor(std::string_view n, const Color& v) { properties.SetColor(n, v); }
    void SetVector(std::string_view n, const Vector4& v) { properties.SetVector(n, v); }
    float GetFloat(std::string_view n) const { return properties.GetFloat(n); }
    int GetInt(std::string_view n) const { return properties.GetInt(n); }
    Color GetColor(std::string_view n) const { return properties.GetColor(n); }
    Vector4 GetVector(std::string_view n) const { return properties.GetVector(n); }
    bool HasProperty(std::string_view n) const { return properties.HasProperty(n); }
    // Blended materials are drawn back to front after the opaque ones.
    bool transparent() const { return renderQueue >= 3000; }

    // The material's own values.
    MaterialPropertyBlock properties;
};

}  // namespace engine
