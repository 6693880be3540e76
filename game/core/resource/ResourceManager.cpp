/*
 * Holds the player's gold, rubies and diamonds, and passes spending, rewards, loading and resets
 * through SetResource, which stores the amount, raises the events and, with autoSave on, records
 * it in PlayerPrefs. Awake claims the single instance, collects the starting amounts from the
 * settings and loads the stored values; Start announces the totals and begins the periodic save.
 * XP is a known type with display data but no amount here: it reads as 0 and writes to it are
 * ignored. Amount arithmetic that could overflow is widened and then clamped to 32 bits.
 */
#include "game/core/resource/ResourceManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Statics.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "game/core/resource/ResourceData.h"
#include "game/core/resource/ResourceSettingsSO.h"
#include "game/core/resource/ResourceTypeExtensions.h"

namespace game {

ENGINE_STATIC_RESET(ResourceManager::_instance);

namespace {

using engine::Debug;
using engine::Format;
using engine::PlayerPrefs;

// Includes XP, for settings and display info; loops that set amounts may use this list too,
// because SetResource ignores XP.
constexpr ResourceType kAllTypes[] = {ResourceType::Gold, ResourceType::Rubies, ResourceType::Diamonds,
                                      ResourceType::XP};
// The types with a field behind them. Saving uses this list so that no XP value is written.
constexpr ResourceType kHeldTypes[] = {ResourceType::Gold, ResourceType::Rubies, ResourceType::Diamonds};

constexpr int64_t kMaxAmount = std::numeric_limits<int32_t>::max();

// Brings a 64-bit sum back into range: 2147483000 + 1000 becomes 2147483647 instead of wrapping
// negative.
int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), kMaxAmount));
}

// Nearest integer, ties to even, stopping at the 32-bit range; NaN gives 0.
int32_t RoundAmount(double value) {
    // NaN would fail both range checks below and reach the integer cast, which is undefined for
    // it.
    if (std::isnan(value)) return 0;
    const double rounded = std::nearbyint(value);
    if (rounded >= static_cast<double>(kMaxAmount)) return std::numeric_limits<int32_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(rounded);
}

}  // namespace

// NaN is handled apart because std::clamp would pass it through: its comparisons with NaN are all
// false.
ResourceManager::ResourceReward::ResourceReward(ResourceType type, int32_t amount, float chance)
    : type(type), amount(amount), chance(std::isnan(chance) ? 0.0f : std::clamp(chance, 0.0f, 1.0f)) {}

// Returns the known instance, else one found in the scene, else a new one. It is null when no
// engine is running, so callers must check.
ResourceManager* ResourceManager::Instance() {
    if (_instance) return _instance;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return nullptr;
    if (auto* found = engine->FindObjectOfType<ResourceManager>()) {
        // This may come before the found component's Awake, which is why Awake accepts an
        // _instance that already equals this.
        _instance = found;
        return _instance;
    }
    engine::GameObject* object = engine->CreateGameObject("ResourceManager");
    // Awake registers the new component and keeps its object across loads.
    object->AddComponent<ResourceManager>();
    return _instance;
}

// Goes through Instance(), so a mere lookup can create the manager. Null means no manager, no
// settings or no entry for the type.
const ResourceData* ResourceManager::GetResourceData(ResourceType type) {
    ResourceManager* manager = Instance();
    if (!manager || !manager->resourceSettings) return nullptr;
    return manager->resourceSettings->GetResourceData(type);
}

void ResourceManager::Awake() {
    // The first manager wins; a later one destroys its whole object and leaves without loading
    // anything.
    if (_instance && _instance != this) {
        engine::Destroy(gameObject());
        return;
    }
    _instance = this;
    engine::DontDestroyOnLoad(gameObject());
    // Must come before LoadResources, which falls back on defaultValues for amounts that were
    // never stored.
    if (resourceSettings) {
        for (ResourceType type : kAllTypes) {
            const ResourceData* data = resourceSettings->GetResourceData(type);
            if (data && data->defaultAmount > 0) defaultValues[type] = data->defaultAmount;
        }
    }
    LoadResources();
    Debug::Log("ResourceManager инициализирован");
}

void ResourceManager::Start() {
    // A rejected duplicate must neither announce amounts nor run a save timer.
    if (_instance != this) return;
    // SetResource is silent about amounts that didn't change, so listeners get the totals here
    // whatever loading did.
    OnResourcesChanged.Invoke(GetCurrentResources());
    // Repeats without end. autoSave is tested on each tick, so it can be switched while the timer
    // runs; saveInterval is read just once, here.
    saveTimer = engine::Tween::DelayedCall(saveInterval,
                                           [this] {
                                               if (autoSave) SaveResources();
                                           })
                    .SetLoops(-1)
                    .SetLink(this, engine::LinkBehaviour::PauseOnDisablePlayOnEnable);
}

void ResourceManager::OnApplicationPause(bool paused) {
    // Saves on the way into a pause, not on resuming.
    if (paused && autoSave && _instance == this) SaveResources();
}

void ResourceManager::OnApplicationQuit() {
    if (autoSave && _instance == this) SaveResources();
}

void ResourceManager::OnDestroy() {
    // The timer's callback captures this, so it must not outlive the component.
    saveTimer.Kill();
    if (_instance == this) _instance = nullptr;
}

// Null marks a type that isn't held here; SetResource, AddResource and SaveResource rely on that
// to skip XP.
int32_t* ResourceManager::Field(ResourceType type) {
    switch (type) {
        case ResourceType::Gold: return &gold;
        case ResourceType::Rubies: return &rubies;
        case ResourceType::Diamonds: return &diamonds;
        default: return nullptr;
    }
}

int ResourceManager::GetResource(ResourceType type) const {
    switch (type) {
        case ResourceType::Gold: return gold;
        case ResourceType::Rubies: return rubies;
        case ResourceType::Diamonds: return diamonds;
        // With XP at 0, a positive XP price always counts as unaffordable.
        default: return 0;
    }
}

// The field is written before the events, so listeners that query the manager see the new amount.
// Going from 50 to 30 raises (type, 30), then (type, 50, 30), then the full totals.
void ResourceManager::SetResource(ResourceType type, int value) {
    int32_t* field = Field(type);
    // XP is not held here; announcing a change that was not stored would mislead every listener.
    if (!field) return;
    value = std::max(value, 0);
    const int old = *field;
    // An unchanged amount raises no events and isn't saved.
    if (value == old) return;
    *field = value;
    OnResourceChanged.Invoke(type, value);
    OnResourceAmountChanged.Invoke(type, old, value);
    OnResourcesChanged.Invoke(GetCurrentResources());
    // SaveResource reads the field again, so if a listener changed the amount meanwhile, the
    // latest one is stored.
    if (autoSave) SaveResource(type);
}

CurrencyCost ResourceManager::GetCurrentResources() const { return {gold, rubies, diamonds}; }

bool ResourceManager::CanAfford(const CurrencyCost& cost) const {
    return gold >= cost.gold && rubies >= cost.rubies && diamonds >= cost.diamonds;
}

bool ResourceManager::HasEnoughResource(ResourceType type, int amount) const { return GetResource(type) >= amount; }

namespace {
// Requirements of one currency add up, so two of 60 need 120; a negative one asks for nothing.
std::map<ResourceType, int64_t> TotalsByType(const std::vector<ResourceManager::ResourceRequirement>& requirements) {
    // 64-bit totals keep several large requirements of one type from wrapping into a small sum.
    std::map<ResourceType, int64_t> totals;
    for (const auto& requirement : requirements) totals[requirement.type] += std::max(requirement.amount, 0);
    return totals;
}
}  // namespace

// An empty list counts as affordable.
bool ResourceManager::CanAffordRequirements(const std::vector<ResourceRequirement>& requirements) const {
    for (const auto& [type, total] : TotalsByType(requirements))
        if (GetResource(type) < total) return false;
    return true;
}

// Each currency is a separate change with its own events, so listeners see the totals between the
// steps.
void ResourceManager::AddResources(const CurrencyCost& resourcesToAdd) {
    if (resourcesToAdd.gold > 0) AddResource(ResourceType::Gold, resourcesToAdd.gold);
    if (resourcesToAdd.rubies > 0) AddResource(ResourceType::Rubies, resourcesToAdd.rubies);
    if (resourcesToAdd.diamonds > 0) AddResource(ResourceType::Diamonds, resourcesToAdd.diamonds);
}

void ResourceManager::AddResource(ResourceType type, int amount) {
    // Without the Field check, adding XP would change nothing yet still log a gain.
    if (amount <= 0 || !Field(type)) return;
    SetResource(type, Saturate(static_cast<int64_t>(GetResource(type)) + amount));
    Debug::Log(Format("Добавлено {0} {1}", amount, DisplayName(type)));
}

void ResourceManager::AddReward(const CurrencyCost& reward) { AddResources(reward.WithoutNegativeParts()); }

void ResourceManager::AddRewardWithMultiplier(const CurrencyCost& reward, float multiplier) {
    // A double holds any 32-bit amount exactly, which a float can't. Ties go to even: 3 x 1.5 =
    // 4.5 gives 4, and 5 x 1.5 = 7.5 gives 8. A negative multiplier yields negative parts, which
    // AddReward drops.
    const double m = multiplier;
    AddReward({RoundAmount(reward.gold * m), RoundAmount(reward.rubies * m), RoundAmount(reward.diamonds * m)});
}

bool ResourceManager::TryPurchase(const CurrencyCost& cost) {
    // Negative parts are dropped, or paying them would raise the balance. The events and logs
    // still carry the cost as the caller passed it.
    const CurrencyCost price = cost.WithoutNegativeParts();
    if (gold < price.gold || rubies < price.rubies || diamonds < price.diamonds) {
        OnPurchaseFailed.Invoke(cost);
        Debug::LogWarning(Format("Недостаточно ресурсов для покупки. Нужно: {0}", cost.ToString()));
        return false;
    }
    // Work from amounts taken before any listener runs, so the purchase stays all or nothing.
    const CurrencyCost held = GetCurrentResources();
    SetResource(ResourceType::Gold, held.gold - price.gold);
    SetResource(ResourceType::Rubies, held.rubies - price.rubies);
    SetResource(ResourceType::Diamonds, held.diamonds - price.diamonds);
    // Raised after all three amounts are written, so listeners find the whole price already taken.
    OnPurchaseSuccess.Invoke(cost);
    Debug::Log(Format("Покупка успешна! Потрачено: {0}", cost.ToString()));
    return true;
}

bool ResourceManager::TrySpendResource(ResourceType type, int amount) {
    // Nothing to pay counts as success. Unlike TryPurchase, this method raises no purchase events,
    // just those of SetResource.
    if (amount <= 0) return true;
    const int held = GetResource(type);
    if (held < amount) return false;
    SetResource(type, held - amount);
    return true;
}

bool ResourceManager::TrySpendResources(const std::vector<ResourceRequirement>& requirements) {
    // The whole list is checked before anything is taken, so a shortage of one currency leaves the
    // others untouched.
    if (!CanAffordRequirements(requirements)) return false;
    // The amount is read afresh for each entry, so two gold entries of 60 take 150 to 90 and then
    // to 30.
    for (const auto& requirement : requirements)
        if (requirement.amount > 0) SetResource(requirement.type, GetResource(requirement.type) - requirement.amount);
    return true;
}

// Takes what there is and never refuses: a price of 50 against 30 gold leaves 0. No purchase event
// is raised.
void ResourceManager::ForceSpend(const CurrencyCost& cost) {
    const CurrencyCost price = cost.WithoutNegativeParts();
    SetResource(ResourceType::Gold, std::max(gold - price.gold, 0));
    SetResource(ResourceType::Rubies, std::max(rubies - price.rubies, 0));
    SetResource(ResourceType::Diamonds, std::max(diamonds - price.diamonds, 0));
    Debug::Log(Format("Ресурсы списаны: {0}", cost.ToString()));
}

// The callbacks run after the purchase events, and either may be empty.
void ResourceManager::PurchaseItem(const CurrencyCost& cost, const std::function<void()>& onSuccess,
                                   const std::function<void()>& onFailure) {
    if (TryPurchase(cost)) {
        if (onSuccess) onSuccess();
    } else if (onFailure) {
        onFailure();
    }
}

bool ResourceManager::PurchaseItemIfAvailable(IPurchasable* item) {
    if (!item) return false;
    // OnPurchased runs only once the price is paid; a failed payment has already raised
    // OnPurchaseFailed.
    if (!TryPurchase(item->GetCost())) return false;
    item->OnPurchased();
    return true;
}

bool ResourceManager::PurchaseWithConditions(const CurrencyCost& cost,
                                             const std::function<bool()>& additionalCondition) {
    // The condition is tested before payment, and its refusal raises no OnPurchaseFailed, unlike a
    // lack of funds. An empty condition passes.
    if (additionalCondition && !additionalCondition()) return false;
    return TryPurchase(cost);
}

void ResourceManager::SaveResources() {
    for (ResourceType type : kHeldTypes) PlayerPrefs::SetInt(saveKeys[type], GetResource(type));
    PlayerPrefs::Save();
    Debug::Log("Все ресурсы сохранены");
}

void ResourceManager::SaveResource(ResourceType type) {
    const auto key = saveKeys.find(type);
    if (key == saveKeys.end() || !Field(type)) return;
    // Sets the value without flushing; the flush comes with SaveResources.
    PlayerPrefs::SetInt(key->second, GetResource(type));
}

void ResourceManager::LoadResources() {
    for (ResourceType type : kAllTypes) LoadResource(type);
    Debug::Log("Ресурсы загружены");
}

void ResourceManager::LoadResource(ResourceType type) {
    const auto key = saveKeys.find(type);
    if (key == saveKeys.end()) return;
    // A stored value of the wrong kind reads as the starting amount, with PlayerPrefs' warning.
    int value = PlayerPrefs::GetInt(key->second, StartingAmount(type));
    // SetResource would raise a negative amount to 0 anyway; catching it here adds the warning.
    if (value < 0) {
        Debug::LogWarning(Format("ResourceManager: stored \"{0}\" = {1} is negative; loading 0", key->second, value));
        value = 0;
    }
    SetResource(type, value);
}

// With autoSave on, SetResource already records the changed amounts; saveAfterReset writes the
// unchanged ones as well and flushes.
void ResourceManager::ResetResources(bool saveAfterReset) {
    for (ResourceType type : kAllTypes) SetResource(type, StartingAmount(type));
    if (saveAfterReset) SaveResources();
    Debug::Log("Ресурсы сброшены к значениям по умолчанию");
}

void ResourceManager::ResetResource(ResourceType type, bool saveAfterReset) {
    SetResource(type, StartingAmount(type));
    if (saveAfterReset) SaveResource(type);
}

void ResourceManager::ClearAllData() {
    for (ResourceType type : kHeldTypes)
        if (const auto key = saveKeys.find(type); key != saveKeys.end()) PlayerPrefs::DeleteKey(key->second);
    ResetResources(false);
    Debug::Log("Все данные о ресурсах очищены");
}

// Works without settings or an entry: the name and color fall back to the type's built-in ones,
// the texts stay empty and the resource counts as not premium.
ResourceManager::ResourceInfo ResourceManager::GetResourceInfo(ResourceType type) const {
    const ResourceData* data = resourceSettings ? resourceSettings->GetResourceData(type) : nullptr;
    ResourceInfo info;
    info.type = type;
    info.amount = GetResource(type);
    info.displayName = DisplayName(type);
    info.icon = data ? data->icon : std::string();
    info.color = data ? data->color : ResourceTypeExtensions::GetDefaultColor(type);
    info.isPremium = data && data->isPremium;
    info.description = data ? data->description : std::string();
    return info;
}

std::vector<ResourceManager::ResourceInfo> ResourceManager::GetAllResourceInfo() const {
    std::vector<ResourceInfo> out;
    for (ResourceType type : kAllTypes) out.push_back(GetResourceInfo(type));
    return out;
}

bool ResourceManager::IsPremiumResource(ResourceType type) const {
    const ResourceData* data = resourceSettings ? resourceSettings->GetResourceData(type) : nullptr;
    return data && data->isPremium;
}

// Weighs a ruby as 100 gold and a diamond as 1000: 50 gold, 3 rubies and 2 diamonds make 2350. The
// sum is 64-bit because 3 million diamonds alone pass the 32-bit limit.
int ResourceManager::GetTotalWealth() const {
    return Saturate(static_cast<int64_t>(gold) + static_cast<int64_t>(rubies) * 100 +
                    static_cast<int64_t>(diamonds) * 1000);
}

int32_t ResourceManager::StartingAmount(ResourceType type) const {
    // Uses find because operator[] would insert missing types and can't be called on a const map.
    const auto it = defaultValues.find(type);
    return it != defaultValues.end() ? it->second : 0;
}

std::string ResourceManager::DisplayName(ResourceType type) const {
    const ResourceData* data = resourceSettings ? resourceSettings->GetResourceData(type) : nullptr;
    // An entry with an empty name falls through to the built-in name, just as a missing entry
    // does.
    if (data && !data->displayName.empty()) return data->displayName;
    return ResourceTypeExtensions::GetDisplayName(type);
}

}  // namespace game
