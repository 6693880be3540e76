#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Types.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/CurrencyCost.h"
#include "game/core/ResourceType.h"

namespace game {

struct ResourceData;
class ResourceSettingsSO;

// The player's bank of Gold, Rubies and Diamonds: one for the whole run, kept across scene
// loads. Loads the amounts when created, announces every change, writes a changed amount at
// once and flushes the preference store every 60 s of game time, on pause and on quit.
// Amounts never go below 0 and never wrap: adding past the 32-bit range stops at its top.
class ResourceManager : public engine::Behaviour {
public:
    // An amount of one currency that something requires.
    struct ResourceRequirement {
        ResourceType type = ResourceType::Gold;
        int32_t amount = 0;
        // True when the amount held covers it.
        bool IsMet(int currentAmount) const { return currentAmount >= amount; }
    };

    // An amount of one currency granted with a chance.
    struct ResourceReward {
        ResourceType type = ResourceType::Gold;
        int32_t amount = 0;
        float chance = 1.0f;
        ResourceReward() = default;
        // The chance is kept within 0..1.
        ResourceReward(ResourceType type, int32_t amount, float chance = 1.0f);
    };

    // Something that can be bought with the wallet.
    class IPurchasable {
    public:
        virtual ~IPurchasable() = default;
        // Its price.
        virtual CurrencyCost GetCost() const = 0;
        // Called after the wallet has paid for it.
        virtual void OnPurchased() = 0;
    };

    // Everything a screen shows about one currency.
    struct ResourceInfo {
        ResourceType type = ResourceType::Gold;
        int32_t amount = 0;
        std::string displayName;
        std::string icon;
        engine::Color color{1.0f, 1.0f, 1.0f, 1.0f};
        bool isPremium = false;
        std::string description;
    };

    // The registered wallet.
    inline static ResourceManager* _instance = nullptr;

    // Display data and starting amounts; may be unset.
    std::shared_ptr<ResourceSettingsSO> resourceSettings;
    // Save on change, by timer, on pause and on quit.
    bool autoSave = true;
    // Seconds of game time between timed saves.
    float saveInterval = 60.0f;
    // Banked Gold (overwritten by the load).
    int32_t gold = 0;
    // Banked Rubies (overwritten by the load).
    int32_t rubies = 0;
    // Banked Diamonds (overwritten by the load).
    int32_t diamonds = 0;

    // The whole wallet after any change, and once on the first frame.
    engine::EventList<CurrencyCost> OnResourcesChanged;
    // The cost of a successful purchase.
    engine::EventList<CurrencyCost> OnPurchaseSuccess;
    // The cost of a refused purchase.
    engine::EventList<CurrencyCost> OnPurchaseFailed;
    // One currency changed: its type and new amount.
    engine::EventList<ResourceType, int> OnResourceChanged;
    // One currency changed: its type, old and new amount.
    engine::EventList<ResourceType, int, int> OnResourceAmountChanged;

    // The timed save, a looped delayed call on game time.
    engine::TweenHandle saveTimer;
    // Preference key of each held currency.
    std::map<ResourceType, std::string> saveKeys{{ResourceType::Gold, "PlayerGold"},
                                                 {ResourceType::Rubies, "PlayerRubies"},
                                                 {ResourceType::Diamonds, "PlayerDiamonds"}};
    // Starting amount of each currency.
    std::map<ResourceType, int32_t> defaultValues{
        {ResourceType::Gold, 0}, {ResourceType::Rubies, 0}, {ResourceType::Diamonds, 0}};

    // The wallet: the registered one, else the first in the scene, else a new kept object
    // "ResourceManager". Null only when no engine runs.
    static ResourceManager* Instance();
    // The settings entry of the currency from the wallet's settings; null without either.
    static const ResourceData* GetResourceData(ResourceType type);

    // Banked Gold.
    int Gold() const { return gold; }
    // Sets banked Gold through SetResource.
    void SetGold(int value) { SetResource(ResourceType::Gold, value); }
    // Banked Rubies.
    int Rubies() const { return rubies; }
    // Sets banked Rubies through SetResource.
    void SetRubies(int value) { SetResource(ResourceType::Rubies, value); }
    // Banked Diamonds.
    int Diamonds() const { return diamonds; }
    // Sets banked Diamonds through SetResource.
    void SetDiamonds(int value) { SetResource(ResourceType::Diamonds, value); }
    // The amount of a currency; 0 for XP.
    int operator[](ResourceType type) const { return GetResource(type); }
    // The amount of a currency; 0 for XP.
    int GetResource(ResourceType type) const;
    // Sets a held currency (negative values become 0); announces and writes a real change only.
    void SetResource(ResourceType type, int value);
    // (gold, rubies, diamonds).
    CurrencyCost GetCurrentResources() const;

    // True when every part of the cost is covered.
    bool CanAfford(const CurrencyCost& cost) const;
    // True when the amount held of the type covers the amount.
    bool HasEnoughResource(ResourceType type, int amount) const;
    // True when the requirements together are covered (true for none).
    bool CanAffordRequirements(const std::vector<ResourceRequirement>& requirements) const;

    // Adds each positive part, in the order gold, rubies, diamonds.
    void AddResources(const CurrencyCost& resourcesToAdd);
    // Adds a positive amount (stopping at the 32-bit top) and logs it; anything else is ignored.
    void AddResource(ResourceType type, int amount);
    // Adds a reward, negative parts counting as 0.
    void AddReward(const CurrencyCost& reward);
    // Adds a reward times a multiplier, each part rounded to the nearest integer (ties to even).
    void AddRewardWithMultiplier(const CurrencyCost& reward, float multiplier);

    // Pays the cost when every part is covered (negative parts count as 0, so a price never pays
    // the player); otherwise changes nothing. True when paid.
    bool TryPurchase(const CurrencyCost& cost);
    // Spends a positive amount of one currency when covered; true without change for none.
    bool TrySpendResource(ResourceType type, int amount);
    // Spends the requirements when all of them together are covered.
    bool TrySpendResources(const std::vector<ResourceRequirement>& requirements);
    // Spends the cost regardless, amounts stopping at 0 (negative parts count as 0).
    void ForceSpend(const CurrencyCost& cost);
    // TryPurchase, then the matching callback when given.
    void PurchaseItem(const CurrencyCost& cost, const std::function<void()>& onSuccess,
                      const std::function<void()>& onFailure);
    // Buys the item at its price and tells it; false for none or when refused.
    bool PurchaseItemIfAvailable(IPurchasable* item);
    // TryPurchase unless the condition is given and says no.
    bool PurchaseWithConditions(const CurrencyCost& cost, const std::function<bool()>& additionalCondition);

    // Writes the three amounts and flushes the preference store.
    void SaveResources();
    // Writes one currency's amount (no flush); nothing for XP.
    void SaveResource(ResourceType type);
    // Reads every held currency from the preference store.
    void LoadResources();
    // Reads one currency (default: its starting amount; a negative value loads as 0).
    void LoadResource(ResourceType type);
    // Every currency back to its starting amount; saved and flushed when asked.
    void ResetResources(bool saveAfterReset);
    // One currency back to its starting amount; written when asked.
    void ResetResource(ResourceType type, bool saveAfterReset);
    // Deletes the stored amounts and resets to the starting amounts.
    void ClearAllData();

    // Display data and amount of a currency, with built-in fallbacks.
    ResourceInfo GetResourceInfo(ResourceType type) const;
    // GetResourceInfo for Gold, Rubies, Diamonds and XP.
    std::vector<ResourceInfo> GetAllResourceInfo() const;
    // The settings entry's premium flag; false without one.
    bool IsPremiumResource(ResourceType type) const;
    // gold + rubies x 100 + diamonds x 1000, stopping at the 32-bit top.
    int GetTotalWealth() const;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    int32_t* Field(ResourceType type);
    int32_t StartingAmount(ResourceType type) const;
    std::string DisplayName(ResourceType type) const;
};

}  // namespace game
