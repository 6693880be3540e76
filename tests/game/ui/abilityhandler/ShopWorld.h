/*
 * Builds the world that shop tests run in: a wallet component, registered upgrade and loadout
 * stores, and a body line the upgrade store refers to. The stores are reached through static
 * instances that outlast a single test, so the constructor registers new ones and clears the old
 * pointers before it creates the wallet.
 */
#pragma once
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "engine/services/Resources.h"
#include "engine/testing/World.h"
#include "game/castle/core/CastleBodyDate.h"
#include "game/castle/modules/ModuleData.h"
#include "game/core/AllCastleFeatures.h"
#include "game/core/progression/PlayerConfigurationSO.h"
#include "game/core/progression/UpgradeManagerSO.h"
#include "game/core/resource/ResourceManager.h"

namespace game::testing {

// A module of a mount with plain rising stats and a falling cooldown.
inline std::shared_ptr<ModuleData> ShopModule(Location location, const char* name, CurrencyCost cost) {
    auto data = std::make_shared<ModuleData>();
    // Only the Crew location gives a crew type; every other location gives an ordinary module.
    data->typeModule = location == Location::Crew ? TypeModule::Crew : TypeModule::Module;
    data->location = location;
    data->nameData = name;
    data->description = "A module to buy";
    data->cost = cost;
    data->nameDamage = "Damage";
    data->nameCharges = "Charges";
    data->nameCooldown = "Cooldown";
    data->damage_Auto = {1.0f, 10.0f, 10};
    data->charges_Auto = {1.0f, 5.0f, 10};
    data->cooldown_Auto = {5.0f, 1.0f, 10};
    data->damage_Ability = {3.0f, 20.0f, 10};
    data->charges_Ability = {1.0f, 4.0f, 10};
    data->cooldown_Ability = {5.0f, 1.0f, 10};
    return data;
}

// The wallet, the loadout and the upgrade store of a fresh program, over a small body line.
struct ShopWorld {
    engine::testing::World world;
    std::shared_ptr<CastleBodyDate> body = std::make_shared<CastleBodyDate>();
    ResourceManager* wallet = nullptr;

    ShopWorld() {
        body->name = "Body";
        body->nameLives = "Lives";
        body->nameSpeed = "Speed";
        body->nameTank = "Tank";
        body->lives = {58.0f, 100.0f, 60};
        body->speed = {8.0f, 20.0f, 50};
        body->tank = {20.0f, 100.0f, 40};
        RegisterStores();
        wallet = world.Create("Wallet")->AddComponent<ResourceManager>();
    }

    // Can be called again in the middle of a test to get new stores, while the wallet and the body
    // line stay as they are. A reference taken earlier from `Upgrades` or `Loadout` should then be
    // fetched again.
    void RegisterStores() {
        auto store = std::make_shared<UpgradeManagerSO>();
        store->castleBodyDataReference = body;
        engine::Resources::Register<UpgradeManagerSO>("UpgradeManagerSO", store);
        engine::Resources::Register<PlayerConfigurationSO>("PlayerConfigurationSO",
                                                           std::make_shared<PlayerConfigurationSO>());
        // Without these resets, a store cached by an earlier world would stay in the static
        // pointer and carry its purchases over.
        UpgradeManagerSO::instance.reset();
        PlayerConfigurationSO::instance.reset();
    }

    UpgradeManagerSO& Upgrades() { return *UpgradeManagerSO::Instance(); }
    PlayerConfigurationSO& Loadout() { return *PlayerConfigurationSO::Instance(); }
    CurrencyCost Money() const { return wallet->GetCurrentResources(); }
};

}  // namespace game::testing
