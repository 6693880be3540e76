/*
 * Turns a private copy of an entity's lives into a fill from 0 to 1 and hands it to the bar's
 * shader through a property block. Init comes first: it subscribes to the entity and opens the
 * block for writing, and until then the setters only store their values. Later changes go through
 * SetLives, which starts a trail that LateUpdate ages frame by frame until it ends. Init leaves
 * the bar hidden; a hit shows it, and it hides again when a hit empties it or a heal fills it.
 */
#include "game/castle/entity/HealthProgressBar.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/ui/Resurs_UI.h"

namespace game {

namespace {
// Keeps the division by the maximum defined: 0 lives of 0 gives 0 / 0.001 = 0 instead of 0 / 0.
constexpr float kLeastMaximum = 0.001f;
}  // namespace

void HealthProgressBar::Init(BasicEntity* entity, float _lives, float _maxLives) {
    Show(false);
    currentLives = _lives;
    maxLives = std::max(_maxLives, kLeastMaximum);
    // Both fills start equal, so the first picture has no trail: 50 of 200 lives gives 0.25 twice.
    currentFill = previousFill = engine::Mathf::Clamp01(_lives / maxLives);
    // Must precede the three setters below, which would otherwise return before writing their
    // values to the block.
    hasPropertyBlock = true;
    SetSize(width, height);
    SetColors(barColor, damageColor, bgColor);
    SetDamageLerpSpeed(damageLerpSpeed);
    // Init runs again on every lives upgrade; follow the entity once, not once per upgrade.
    if (BasicEntity* old = entity_.Get()) {
        old->OnDamageTaken.Remove(this, &HealthProgressBar::Damage);
        old->OnHealTaken.Remove(this, &HealthProgressBar::Heal);
    }
    entity_ = engine::Ref<BasicEntity>(entity);
    if (entity) {
        entity->OnDamageTaken.Add(this, &HealthProgressBar::Damage);
        entity->OnHealTaken.Add(this, &HealthProgressBar::Heal);
    }
    WriteFill();
    if (showResources && entity) MakeBadges(*entity);
    // Badges made under the canvas stay unseen until the first hit switches it on.
    if (canvas) canvas->gameObject()->SetActive(false);
}

void HealthProgressBar::MakeBadges(const BasicEntity& entity) {
    // Made afresh, so a second Init leaves one badge per currency rather than two.
    for (engine::Ref<Resurs_UI>& badge : badges)
        if (Resurs_UI* old = badge.Get()) engine::Destroy(old->gameObject());
    badges.clear();
    if (!resurs_UI) return;
    engine::Transform* under = canvas ? canvas.Get() : transform()->parent();
    const CurrencyCost& carried = entity.ResourceContent();
    const std::pair<ResourceType, int> amounts[] = {{ResourceType::Gold, carried.gold},
                                                    {ResourceType::Diamonds, carried.diamonds},
                                                    {ResourceType::Rubies, carried.rubies}};
    for (const auto& [type, amount] : amounts) {
        if (amount <= 0) continue;
        auto* badge = engine::Instantiate<Resurs_UI>(resurs_UI, under);
        if (!badge) continue;
        badge->Init(type, amount);
        badges.emplace_back(badge);
    }
}

void HealthProgressBar::Show(bool shown) {
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetEnabled(shown);
}

void HealthProgressBar::Damage(float value, TypeDamage) {
    Show(true);
    if (canvas) canvas->gameObject()->SetActive(true);
    // Negative damage would otherwise lift the lives past their maximum.
    SetLives(std::clamp(currentLives - value, 0.f, maxLives));
    // The exact comparison works because the clamp yields a true 0: a hit of 30 on 10 lives gives
    // 0, not -20.
    if (currentFill == 0.f) Hide();
}

void HealthProgressBar::Heal(float amount) {
    SetLives(std::min(amount, maxLives));
    // A partial heal leaves the bar as visible or hidden as it was.
    if (currentFill == 1.f) Hide();
}

void HealthProgressBar::UpdateHealth(float newLives) { SetLives(std::clamp(newLives, 0.f, maxLives)); }

void HealthProgressBar::UpdateMaxHealth(float newMaxLives) {
    maxLives = std::max(newMaxLives, kLeastMaximum);
    // The same lives measured against the new maximum: 50 lives drop from a fill of 0.5 to 0.25
    // when it rises from 100 to 200.
    SetLives(currentLives);
}

void HealthProgressBar::SetLives(float lives) {
    currentLives = lives;
    // Read before the fill is overwritten, since the trail starts here: a hit of 25 on 100 of 100
    // lives leaves a fill of 0.75 and a previous fill of 1.
    const float old = currentFill;
    currentFill = engine::Mathf::Clamp01(currentLives / maxLives);
    StartTrail(old);
    WriteFill();
}

void HealthProgressBar::Hide() {
    Show(false);
    if (canvas) canvas->gameObject()->SetActive(false);
}

// A change during a running trail restarts the clock from the fill just replaced, not from where
// the older trail began.
void HealthProgressBar::StartTrail(float oldFill) {
    previousFill = oldFill;
    timeSinceLastDamage = 0.f;
    isDamageAnimating = true;
}

void HealthProgressBar::SetSize(float newWidth, float newHeight) {
    width = newWidth;
    height = newHeight;
    if (!hasPropertyBlock) return;
    propertyBlock.SetFloat(kWidth, width);
    propertyBlock.SetFloat(kHeight, height);
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->size = {width, height};
    Apply();
}

void HealthProgressBar::SetColors(const engine::Color& bar, const engine::Color& damage,
                                  const engine::Color& background) {
    barColor = bar;
    damageColor = damage;
    bgColor = background;
    if (!hasPropertyBlock) return;
    propertyBlock.SetColor(kBarColor, barColor);
    propertyBlock.SetColor(kDamageColor, damageColor);
    propertyBlock.SetColor(kBgColor, bgColor);
    Apply();
}

void HealthProgressBar::SetDamageLerpSpeed(float speed) {
    damageLerpSpeed = speed;
    if (!hasPropertyBlock) return;
    propertyBlock.SetFloat(kDamageLerpSpeed, damageLerpSpeed);
    Apply();
}

void HealthProgressBar::WriteFill() {
    if (!hasPropertyBlock) return;
    propertyBlock.SetFloat(kFill, currentFill);
    propertyBlock.SetFloat(kPreviousFill, previousFill);
    propertyBlock.SetFloat(kTimeSinceDamage, timeSinceLastDamage);
    Apply();
}

void HealthProgressBar::Apply() {
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) renderer->SetPropertyBlock(propertyBlock);
}

void HealthProgressBar::LateUpdate() {
    // A fixed world orientation whatever the entity does.
    transform()->SetRotation(engine::Quaternion(1.f, 0.f, 0.f, 0.f));
    if (!isDamageAnimating) return;
    timeSinceLastDamage += engine::Time::deltaTime();
    // At speed 2 the trail ends after 0.5 s; at speed 0 the product stays 0 and the trail keeps
    // running.
    if (timeSinceLastDamage * damageLerpSpeed >= 1.f) {
        // Done before the last WriteFill, so the shader is left with two equal fills and no trail
        // to draw.
        previousFill = currentFill;
        isDamageAnimating = false;
    }
    WriteFill();
}

void HealthProgressBar::OnDestroy() {
    // The entity can outlive its bar, and its events must not go on calling a destroyed one.
    if (BasicEntity* entity = entity_.Get()) {
        entity->OnDamageTaken.Remove(this, &HealthProgressBar::Damage);
        entity->OnHealTaken.Remove(this, &HealthProgressBar::Heal);
    }
    instanceMaterial.reset();
}

}  // namespace game
