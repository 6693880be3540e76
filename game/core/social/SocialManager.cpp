/*
 * Connects the game to the social service and starts an event analytics check beside it. Start
 * hands the service two callbacks: one activates the app after a successful initialization, the
 * other stops and restores game time as the service covers and uncovers the game. Both go through
 * a Ref, so they do nothing once the manager is gone. The saved time scale doubles as the marker
 * for being covered.
 */
#include "game/core/social/SocialManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/services/EventAnalytics.h"
#include "engine/services/SocialService.h"

namespace game {

ENGINE_STATIC_RESET(SocialManager::instance);

using engine::Debug;

void SocialManager::Awake() { instance = this; }

void SocialManager::OnDestroy() {
    // An older manager destroyed after a newer one registered must leave the newer one in place.
    if (instance == this) instance = nullptr;
    // Time stopped for the service's screen must not stay stopped without it.
    if (scaleBeforeHide >= 0.0f) engine::Time::SetTimeScale(scaleBeforeHide);
}

void SocialManager::Start() {
    if (engine::SocialService* social = engine::SocialService::Current()) {
        const engine::Ref<SocialManager> self(this);
        social->Init(
            [self] {
                if (self) self->InitCallback();
            },
            [self](bool isGameShown) {
                if (self) self->OnHideUnity(isGameShown);
            });
    }
    // Does not wait for the social service and runs even when there is none.
    InitAnalytics();
}

void SocialManager::InitCallback() {
    engine::SocialService* social = engine::SocialService::Current();
    // The callback alone does not prove success, so the service is asked for its state.
    if (social && social->IsInitialized()) {
        Debug::Log("Social service initialized");
        social->ActivateApp();
    } else {
        Debug::Log("Failed to initialize the social service");
    }
}

// With a scale of 0.5, hiding stores 0.5 and sets 0; showing sets 0.5 again and stores -1. The
// marker is negative because 0 is a valid scale to restore.
void SocialManager::OnHideUnity(bool isGameShown) {
    if (!isGameShown) {
        // A second hide keeps the scale from before the first.
        if (scaleBeforeHide < 0.0f) scaleBeforeHide = engine::Time::timeScale();
        engine::Time::SetTimeScale(0.0f);
        return;
    }
    // Shown again: the scale it had, not 1, so a slowed or stopped game stays so.
    if (scaleBeforeHide < 0.0f) return;
    engine::Time::SetTimeScale(scaleBeforeHide);
    scaleBeforeHide = -1.0f;
}

void SocialManager::Event(const std::string& eventName) {
    if (engine::SocialService* social = engine::SocialService::Current()) social->LogAppEvent(eventName);
}

void SocialManager::InitAnalytics() {
    engine::EventAnalytics* analytics = engine::EventAnalytics::Current();
    if (!analytics) return;
    // Captures nothing, so it does not depend on this manager still existing.
    analytics->CheckAndFixDependencies([](engine::DependencyStatus status) {
        if (status == engine::DependencyStatus::Available) {
            if (engine::EventAnalytics* service = engine::EventAnalytics::Current()) service->FetchDefaultInstance();
            return;
        }
        Debug::LogError(std::string("Social manager: could not resolve all event analytics dependencies: ") +
                        engine::DependencyStatusName(status));
    });
}

}  // namespace game
