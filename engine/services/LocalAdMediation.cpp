#include "engine/services/LocalAdMediation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/services/ServiceLog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr const char* kService = "ads";
// Above every game screen, so the placeholder covers them and takes the pointer.
constexpr int kOverlayOrder = 1000;

RectTransform* Area(GameObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax) {
    RectTransform* rect = RectTransform::Of(parent->AddChild(name));
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetOffsetMin(Vector2(0.0f));
    rect->SetOffsetMax(Vector2(0.0f));
    return rect;
}

Text* Caption(RectTransform* rect, const std::string& text, int size, const Color& color) {
    auto* label = rect->gameObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = color;
    label->raycastTarget = false;
    return label;
}

nlohmann::ordered_json Unit(AdPlacement placement, const std::string& adUnitId) {
    return {{"placement", AdPlacementName(placement)}, {"adUnitId", adUnitId}};
}

}  // namespace

LocalAdMediation::LocalAdMediation(LocalServiceSettings settings, std::shared_ptr<ServiceLog> log)
    : settings_(std::move(settings)), log_(std::move(log)) {}

void LocalAdMediation::InitializeSdk() {
    log_->Call(kService, "InitializeSdk");
    answers_.Later([this] {
        initialized_ = true;
        log_->Event(kService, "initialized");
        Initialized.Invoke();
    });
}

AdInfo LocalAdMediation::Describe(AdPlacement placement, const std::string& adUnitId) const {
    AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = placement == AdPlacement::Rewarded ? "REWARDED" : "INTER";
    info.networkName = "local_placeholder";
    info.networkPlacement = "placeholder";
    info.creativeIdentifier = "placeholder-video";
    info.revenue = placement == AdPlacement::Rewarded ? 0.02 : 0.01;
    return info;
}

void LocalAdMediation::Emit(AdPlacement placement, AdEventKind kind, const std::string& adUnitId,
                            const AdErrorInfo& error) {
    const AdInfo info = Describe(placement, adUnitId);
    nlohmann::ordered_json fields = Unit(placement, adUnitId);
    if (kind == AdEventKind::LoadFailed || kind == AdEventKind::DisplayFailed)
        fields["errorCode"] = AdErrorCodeName(error.code);
    if (kind == AdEventKind::RevenuePaid) {
        fields["revenue"] = info.revenue;
        fields["networkName"] = info.networkName;
        fields["adFormat"] = info.adFormat;
    }
    log_->Event(kService, AdEventKindName(kind), fields);
    Raise(placement, kind, adUnitId, info, error, AdReward{"reward", 1});
}

void LocalAdMediation::LoadAd(AdPlacement placement, const std::string& adUnitId) {
    log_->Call(kService, "LoadAd", Unit(placement, adUnitId));
    const int p = int(placement);
    const size_t attempt = loads_[p]++;
    const std::vector<AdErrorCode>& failures = settings_.loadFailures[p];
    if (attempt < failures.size()) {
        const AdErrorInfo error{failures[attempt], "scripted load failure"};
        answers_.Later(
            [this, placement, adUnitId, error] { Emit(placement, AdEventKind::LoadFailed, adUnitId, error); });
        return;
    }
    answers_.Later([this, placement, adUnitId] {
        ready_[int(placement)].insert(adUnitId);
        Emit(placement, AdEventKind::Loaded, adUnitId);
    });
}

bool LocalAdMediation::IsAdReady(AdPlacement placement, const std::string& adUnitId) const {
    return ready_[int(placement)].contains(adUnitId);
}

void LocalAdMediation::ShowAd(AdPlacement placement, const std::string& adUnitId) {
    log_->Call(kService, "ShowAd", Unit(placement, adUnitId));
    AdErrorCode refusal = AdErrorCode::Unspecified;
    if (showing_)
        refusal = AdErrorCode::FullscreenAdAlreadyShowing;
    else if (!IsAdReady(placement, adUnitId))
        refusal = AdErrorCode::FullscreenAdNotReady;
    if (refusal != AdErrorCode::Unspecified) {
        const AdErrorInfo error{refusal, "the ad cannot be shown now"};
        answers_.Later(
            [this, placement, adUnitId, error] { Emit(placement, AdEventKind::DisplayFailed, adUnitId, error); });
        return;
    }
    ready_[int(placement)].erase(adUnitId);
    showing_ = true;
    shownPlacement_ = placement;
    shownUnit_ = adUnitId;
    shownAt_ = Time::unscaledTime();
    BuildOverlay();
    answers_.Later([this, placement, adUnitId] {
        if (showing_) Emit(placement, AdEventKind::Displayed, adUnitId);
    });
}

void LocalAdMediation::CloseAd() {
    if (!showing_) return;
    log_->Call(kService, "CloseAd", Unit(shownPlacement_, shownUnit_));
    Finish(false);
}

void LocalAdMediation::Finish(bool completed) {
    showing_ = false;
    if (GameObject* overlay = overlay_.Get()) Destroy(overlay);
    overlay_ = {};
    countdown_ = {};
    const AdPlacement placement = shownPlacement_;
    const std::string unit = shownUnit_;
    if (completed) {
        if (placement == AdPlacement::Rewarded) Emit(placement, AdEventKind::RewardReceived, unit);
        Emit(placement, AdEventKind::RevenuePaid, unit);
    }
    Emit(placement, AdEventKind::Hidden, unit);
}

void LocalAdMediation::AfterUpdate() {
    answers_.Run();
    if (!showing_) return;
    if (Time::unscaledTime() - shownAt_ >= settings_.adSeconds) {
        Finish(true);
        return;
    }
    UpdateOverlay();
}

void LocalAdMediation::BuildOverlay() {
    Engine* engine = Engine::Current();
    if (!engine) return;
    GameObject* root = engine->CreateGameObject(kOverlayName);
    engine->DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->uiScaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = {1920, 1080};
    canvas->sortingOrder = kOverlayOrder;

    // The backdrop takes every press, so nothing of the game under it can be clicked.
    Area(root, "Backdrop", {0, 0}, {1, 1})->gameObject()->AddComponent<Image>()->color = {0.04f, 0.04f, 0.06f, 0.96f};
    Caption(Area(root, "Title", {0.1f, 0.58f}, {0.9f, 0.72f}), "Advertisement", 96, {1, 1, 1, 1});
    Caption(Area(root, "Message", {0.1f, 0.46f}, {0.9f, 0.56f}),
            shownPlacement_ == AdPlacement::Rewarded ? "Placeholder video: watch to the end for the reward"
                                                     : "Placeholder video",
            44, {0.8f, 0.8f, 0.85f, 1});
    countdown_ = Caption(Area(root, "Countdown", {0.1f, 0.36f}, {0.9f, 0.45f}), "", 52, {1.0f, 0.85f, 0.3f, 1});

    RectTransform* close = Area(root, kCloseButtonName, {0.86f, 0.86f}, {0.97f, 0.96f});
    close->gameObject()->AddComponent<Image>()->color = {0.3f, 0.3f, 0.35f, 1};
    close->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { CloseAd(); });
    Caption(Area(close->gameObject(), "Label", {0, 0}, {1, 1}), "Close", 44, {1, 1, 1, 1});
    overlay_ = root;
    UpdateOverlay();
}

void LocalAdMediation::UpdateOverlay() {
    Text* countdown = countdown_.Get();
    if (!countdown) return;
    const float left = std::max(0.0f, settings_.adSeconds - (Time::unscaledTime() - shownAt_));
    countdown->text = "Ends in " + std::to_string(int(std::ceil(left))) + " s";
}

}  // namespace engine
