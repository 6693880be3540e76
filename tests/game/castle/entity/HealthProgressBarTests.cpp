/*
 * Tests the health bar that an entity carries on a child object, from its lives arithmetic to the
 * values that reach the shader. Init links the bar to the entity and hides it; damage on the
 * entity then reaches the bar through the damage signal and shows it. Drawing is checked on the
 * recorded frame, so a hidden bar appears as the absence of a draw record. The currency badges are
 * rebuilt on each Init and stay hidden until the first damage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RecordingRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/castle/entity/BasicEntity.h"
#include "game/castle/entity/HealthProgressBar.h"
#include "game/core/resource/ResourceManager.h"
#include "game/ui/Resurs_UI.h"

namespace {

using game::BasicEntity;
using game::HealthProgressBar;
using game::TypeDamage;

// An entity with its own bar on a child above it, drawn by a quad of the bar shader kind.
struct BarWorld {
    engine::testing::World world;
    BasicEntity* entity = nullptr;
    HealthProgressBar* bar = nullptr;
    engine::GameObject* badges = nullptr;

    // The bar, its quad and the badge canvas are wired here, but Init is left to each test because
    // lives, maximum and carried currencies differ.
    BarWorld() {
        engine::GameObject* go = world.Create("Unit");
        entity = go->AddComponent<BasicEntity>();
        entity->experiencePoints = 0;
        engine::GameObject* barObject = go->AddChild("Bar");
        bar = barObject->AddComponent<HealthProgressBar>();
        auto* renderer = barObject->AddComponent<engine::SpriteRenderer>();
        renderer->sharedMaterial = std::make_shared<engine::Material>("Bar", engine::Material::kBar);
        bar->spriteRenderer = renderer;
        badges = go->AddChild("Badges");
        bar->canvas = badges->transform();
        bar->resurs_UI = engine::Prefab("Badge", [](engine::GameObject& root) {
            auto* badge = root.AddComponent<game::Resurs_UI>();
            badge->_itemIcon = root.AddChild("Icon")->AddComponent<engine::Image>();
            badge->_text_value = root.AddChild("Value")->AddComponent<engine::Text>();
        });
    }
    // Runs a frame and returns the bar's first draw in it, or null when the bar was not drawn. The
    // record belongs to that frame, so a test asks again after moving time on. Each call also
    // advances the trail by one frame.
    const engine::DrawRecord* Drawn() {
        world.Frame();
        for (const engine::DrawRecord* d : engine::RecordingRenderBackend::Of(world.engine())
                                               ->lastFrame()
                                               .DrawsOf(bar->spriteRenderer->GetInstanceID()))
            return d;
        return nullptr;
    }
};

TEST(HealthProgressBar, HiddenUntilHitThenDrawsFillAndAFadingTrail) {
    BarWorld w;
    w.bar->Init(w.entity, 100.f, 100.f);
    EXPECT_EQ(w.Drawn(), nullptr) << "hidden from Init until the first damage";

    w.entity->Damage(40.f, TypeDamage::NoneSet);
    const engine::DrawRecord* d = w.Drawn();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->material->shader, engine::Material::kBar);
    // 100 - 40 leaves 60 of 100, so the fill drops to 0.6 at once, while the previous fill still
    // holds 1.0 for the trail.
    EXPECT_FLOAT_EQ(d->properties.GetFloat(HealthProgressBar::kFill), 0.6f);
    EXPECT_FLOAT_EQ(d->properties.GetFloat(HealthProgressBar::kPreviousFill), 1.0f);
    EXPECT_GT(d->properties.GetFloat(HealthProgressBar::kTimeSinceDamage), 0.f);
    EXPECT_EQ(d->properties.GetColor(HealthProgressBar::kBarColor), w.bar->barColor);
    EXPECT_FLOAT_EQ(d->properties.GetFloat(HealthProgressBar::kDamageLerpSpeed), 2.f);

    // The trail closes after 1 / damageLerpSpeed seconds.
    w.world.Seconds(0.6f);
    // At a speed of 2 the trail needs 0.5 seconds, which the 0.6 above exceed, so the previous
    // fill has caught up with 0.6.
    d = w.Drawn();
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(w.bar->isDamageAnimating);
    EXPECT_FLOAT_EQ(d->properties.GetFloat(HealthProgressBar::kPreviousFill), 0.6f);

    // It keeps a fixed world orientation whatever the entity does.
    w.entity->transform()->SetRotation(engine::Euler(0, 90, 0));
    w.world.Frame();
    // As a child of the entity the bar would inherit the 90 degree turn; it has to set its world
    // rotation again in the frame.
    EXPECT_NEAR(engine::Angle(w.bar->transform()->rotation(), engine::Quaternion(1, 0, 0, 0)), 0.f, 1e-3f);

    w.entity->Heal(100.f);
    EXPECT_EQ(w.Drawn(), nullptr) << "healed to full hides it";
}

TEST(HealthProgressBar, LivesEdgeCases) {
    struct Case {
        const char* name;
        float lives, maxLives, damage;
        float fill;
        bool shown;
    };
    // First row: 5 lives over 0.001 would be far above 1, so the fill is limited to 1. Second: 50
    // - 80 stops at 0, and an empty bar is hidden. Third: 90 + 30 is cut to 100, and the bar is
    // shown although full, because it went through Damage and not through a heal.
    const Case cases[] = {
        {"a maximum of 0 counts as 0.001", 5.f, 0.f, 0.f, 1.f, false},
        {"damage past the lives hides it at once", 50.f, 100.f, 80.f, 0.f, false},
        {"negative damage stops at the maximum", 90.f, 100.f, -30.f, 1.f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BarWorld w;
        w.bar->Init(w.entity, c.lives, c.maxLives);
        // Called on the bar directly, so the entity's own checks and limits play no part. The row
        // without damage looks at Init alone.
        if (c.damage != 0.f) w.bar->Damage(c.damage, TypeDamage::NoneSet);
        EXPECT_FLOAT_EQ(w.bar->currentFill, c.fill);
        if (c.damage != 0.f) {
            EXPECT_LE(w.bar->currentLives, w.bar->maxLives);
        }
        EXPECT_EQ(w.bar->spriteRenderer->enabled(), c.shown);
    }
}

TEST(HealthProgressBar, BadgesShowTheCarriedCurrenciesOnceAcrossLivesUpgrades) {
    BarWorld w;
    w.bar->showResources = true;
    // The contents are set before Init, which makes a badge for each currency carried; with no
    // diamonds there are two.
    w.entity->SetResourceContent(game::ResourceType::Gold, 5);
    w.entity->SetResourceContent(game::ResourceType::Rubies, 2);
    w.bar->Init(w.entity, 100.f, 100.f);
    w.bar->Init(w.entity, 100.f, 150.f);
    // Lets the destruction of the first set of badges take effect before the canvas children are
    // counted.
    w.world.Frame();
    ASSERT_EQ(w.bar->badges.size(), 2u);
    EXPECT_EQ(w.bar->badges[0]->_text_value->text, "5");
    EXPECT_EQ(w.bar->badges[1]->_text_value->text, "2");
    int live = 0;
    for (engine::Transform* child : w.badges->transform()->children())
        live += child->gameObject()->GetComponent<game::Resurs_UI>() != nullptr;
    EXPECT_EQ(live, 2) << "a second Init remakes the badges instead of stacking them";
    EXPECT_FALSE(w.badges->activeSelf()) << "shown from the first damage";
    // The second Init must not subscribe again, or each hit would count twice on the bar.
    EXPECT_EQ(w.entity->OnDamageTaken.size(), 1u);
}

}  // namespace
