#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/core/TypeDamage.h"

namespace engine {
class Material;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class BasicEntity;
class Resurs_UI;

// The per-entity lives bar above an entity: a quad whose bar shader draws the fill, a fading
// damage trail from the previous fill and a background, with optional badges of the currencies the
// entity carries. Follows the entity's damage and heal callbacks and keeps its own copy of the lives.
class HealthProgressBar : public engine::Behaviour {
public:
    // Shader values the bar writes.
    static constexpr const char* kFill = "_Fill";
    static constexpr const char* kPreviousFill = "_PreviousFill";
    static constexpr const char* kTimeSinceDamage = "_TimeSinceDamage";
    static constexpr const char* kBarColor = "_BarColor";
    static constexpr const char* kDamageColor = "_DamageColor";
    static constexpr const char* kBgColor = "_BgColor";
    static constexpr const char* kWidth = "_Width";
    static constexpr const char* kHeight = "_Height";
    static constexpr const char* kDamageLerpSpeed = "_DamageLerpSpeed";

    // Draws the bar; its material's shader reads the values above.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    // Not read.
    std::shared_ptr<engine::Material> materialHealthBar;
    float width = 1.f;
    float height = 0.2f;
    engine::Color barColor{0.f, 1.f, 0.f, 1.f};
    engine::Color damageColor{1.f, 0.f, 0.f, 1.f};
    engine::Color bgColor{0.f, 0.f, 0.f, 1.f};
    // The trail lasts 1 / this seconds.
    float damageLerpSpeed = 2.f;
    // Make currency badges on Init.
    bool showResources = false;
    engine::MaterialPropertyBlock propertyBlock;
    bool hasPropertyBlock = false;
    // Destroyed with the bar when set; nothing sets it.
    std::shared_ptr<engine::Material> instanceMaterial;
    float currentFill = 1.f;
    float previousFill = 1.f;
    float timeSinceLastDamage = 0.f;
    bool isDamageAnimating = false;
    // The bar's copy of the entity's lives.
    float currentLives = 0.f;
    // The bar's copy of the maximum, at least 0.001.
    float maxLives = 1.f;
    // Badge template, made under canvas (or beside the bar without one).
    engine::Prefab resurs_UI;
    // Holds the badges; optional.
    engine::Ref<engine::Transform> canvas;
    // The badges made by the last Init.
    std::vector<engine::Ref<Resurs_UI>> badges;

    // Takes the entity's lives and follows its damage and heal callbacks; runs again on every
    // lives upgrade, following the entity once and remaking (not stacking) its badges.
    void Init(BasicEntity* entity, float _lives, float _maxLives);
    // The entity took damage; negative damage heals no further than the maximum.
    void Damage(float value, TypeDamage typeDamage);
    // The entity's new lives after a heal (not an increment).
    void Heal(float amount);
    void SetSize(float newWidth, float newHeight);
    void SetColors(const engine::Color& bar, const engine::Color& damage, const engine::Color& background);
    void SetDamageLerpSpeed(float speed);
    // Lives set straight, within 0..max; starts a trail.
    void UpdateHealth(float newLives);
    // A new maximum (at least 0.001), the fill recomputed from the kept lives; starts a trail.
    void UpdateMaxHealth(float newMaxLives);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Show(bool shown);
    // The bar and its badges hidden.
    void Hide();
    // New lives, the fill from them and a trail from the old fill.
    void SetLives(float lives);
    void StartTrail(float oldFill);
    void WriteFill();
    void Apply();
    void MakeBadges(const BasicEntity& entity);

    engine::Ref<BasicEntity> entity_;
};

}  // namespace game
