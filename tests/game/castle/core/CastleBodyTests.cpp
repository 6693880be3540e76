/*
 * Checks what a castle body offers and shows: its mounts, its visuals for armour, speed, boost and
 * death, and the events it passes on from its magnetic zones and from the castle. BodyWorld
 * prepares a castle and a configuration without assembling them, so a test can swap the body
 * template before calling Assemble, while Watch records the visuals in the order they appear.
 * Several tests finish by taking the body off and checking that it no longer reacts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/render/FollowRig.h"
#include "game/castle/core/CastleWorld.h"
#include "game/core/camera/MainCamera.h"

namespace castletest {
namespace {

using game::Location;
using Shown = std::vector<std::string>;

// Counts what each designer-wired list of a body shows.
void Watch(game::CastleBodyBase& body, Shown& shown) {
    // The listeners append to the caller's list by reference, so two bodies can write into one
    // list and a visual shown by both appears twice.
    body.Showing_Armor.AddListener([&] { shown.push_back("armor"); });
    body.Showing_Speed.AddListener([&] { shown.push_back("speed"); });
    body.Death_Anim.AddListener([&] { shown.push_back("death"); });
    body.Showing_Boost.AddListener([&] { shown.push_back("boost"); });
    body.Showing_StopBoost.AddListener([&] { shown.push_back("stop boost"); });
}

struct BodyWorld {
    engine::testing::World world;
    std::shared_ptr<game::CastleBodyDate> bodyLine = BodyLine(true);
    TestCastle* castle = nullptr;
    std::shared_ptr<game::ConfigurateCastle> configuration = std::make_shared<game::ConfigurateCastle>();

    BodyWorld() {
        castle = world.Create("Castle")->AddComponent<TestCastle>();
        configuration->bodyData = bodyLine;
        configuration->chassisData = ChassisLine();
    }
    void Assemble() { castle->AssemblyCastle(configuration, engine::Vector3(0.0f), engine::Quaternion(1, 0, 0, 0)); }
};

TEST(CastleBody, EveryLocationFindsItsMount) {
    engine::testing::World world;
    auto* body = world.Create("Body")->AddComponent<game::EnemyCastleBody>();
    AddMounts(*body);
    // A null mount means the body has to answer null: None and Chassis have no mount on a body,
    // nor does a raw number cast to the enum.
    const struct {
        Location location;
        const char* mount;
    } cases[] = {
        {Location::Captain, "Captain"},
        {Location::Crew, "Crew"},
        {Location::Top, "Top"},
        {Location::Front, "Front"},
        {Location::Back, "Back"},
        {Location::Side, "Side"},
        {Location::Side_Left, "Side_Left"},
        {Location::Side_Right, "Side_Right"},
        {Location::None, nullptr},
        {Location::Chassis, nullptr},
        {static_cast<Location>(42), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(game::ToString(c.location));
        engine::GameObject* mount = body->GetLocation(c.location);
        if (!c.mount) {
            EXPECT_EQ(mount, nullptr);
            continue;
        }
        ASSERT_TRUE(mount);
        EXPECT_EQ(mount->name, c.mount);
    }
}

TEST(CastleBody, ArmourAndSpeedVisualsFollowTheConfiguration) {
    const struct {
        float armor;
        float speed;
        Shown shown;
    } cases[] = {
        {0.0f, 0.0f, {}},   {0.0f, 2.0f, {"speed"}}, {3.0f, 0.0f, {"armor"}}, {1.0f, 1.0f, {"armor", "speed"}},
        {-1.0f, -1.0f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(engine::Format("armor {0} speed {1}", c.armor, c.speed));
        engine::testing::World world;
        auto* castle = world.Create("Castle")->AddComponent<TestCastle>();
        auto* body = world.Create("Body")->AddComponent<game::EnemyCastleBody>();
        Shown shown;
        // The visuals are raised inside Initialize, so watching has to begin first. Only values
        // above zero count: -1 shows nothing.
        Watch(*body, shown);
        auto configuration = std::make_shared<game::ConfigurateCastle>();
        configuration->Dop_Armor = c.armor;
        configuration->Dop_Speed = c.speed;
        body->Initialize(castle, configuration);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(CastleBody, BoostAndDeathVisualsFollowTheCastle) {
    BodyWorld w;
    w.Assemble();
    game::ChassisBase* chassis = w.castle->CurrentChassis();
    chassis->OnBoost(true);  // boosting before the body is told: nothing shows yet
    game::CastleBodyBase* body = w.castle->castleBody.Get();
    Shown shown;
    Watch(*body, shown);
    w.castle->RemoveBody(body);
    w.castle->castleBody.Reset();
    engine::GameObject* fresh = engine::Instantiate(w.bodyLine->Bodys_Level[0], chassis->PointCastleBody());
    game::CastleBodyBase* second = fresh->GetComponent<game::CastleBodyBase>();
    // Writes into the same list as the first body, so a listener left behind by that one would
    // show as a second entry.
    Watch(*second, shown);
    w.castle->castleBody = second;
    w.castle->ApplicateBody(second);
    // Fitting a body on a chassis that is already boosting does not replay the boost; only later
    // changes show.
    EXPECT_TRUE(shown.empty());

    chassis->OnBoost(false);
    chassis->OnBoost(true);
    w.castle->OnDeath(nullptr);
    EXPECT_EQ(shown, (Shown{"stop boost", "boost", "death"})) << "the removed body shows nothing";

    shown.clear();
    second->Disassembly();
    chassis->OnBoost(false);
    // The castle is already dead, and a second death would not be announced anyway. Restarting it
    // makes the silence below prove that the body has let go.
    w.castle->Restart();
    w.castle->OnDeath(nullptr);
    EXPECT_TRUE(shown.empty());
}

TEST(CastleBody, AbsorptionsReachTheCastleThroughBothZones) {
    BodyWorld w;
    std::vector<game::MagneticZone*> zones;
    // Swapped in before Assemble, which builds the body from this template and so fills zones
    // through the captured reference.
    w.bodyLine->Bodys_Level[0] = engine::Prefab("Body_L0", [&zones](engine::GameObject& root) {
        auto* body = root.AddComponent<game::PlayerCastleBody>();
        AddMounts(*body);
        body->magneticZoneCoin =
            engine::CreateGameObject("Coins", root.transform())->AddComponent<game::MagneticZone>();
        body->magneticZoneEnemy =
            engine::CreateGameObject("Creatures", root.transform())->AddComponent<game::MagneticZone>();
        zones = {body->magneticZoneCoin.Get(), body->magneticZoneEnemy.Get()};
    });
    w.Assemble();
    std::vector<game::BasicEntity*> absorbed;
    w.castle->OnAbsorptionEnemy.Add([&](game::BasicEntity* e) { absorbed.push_back(e); });
    auto* sheep = w.world.Create("Sheep")->AddComponent<game::BasicEntity>();

    for (game::MagneticZone* zone : zones) {
        EXPECT_EQ(zone->basicEntity.Get(), w.castle->BasicEntity()) << "the zones judge by the castle's entity";
        zone->OnAbsorptionEnemy.Invoke(sheep);
    }
    // One sheep per zone, so both zones have to forward to the castle exactly once.
    EXPECT_EQ(absorbed, (std::vector<game::BasicEntity*>{sheep, sheep}));

    // A body taken off lets go of its zones.
    w.castle->RemoveBody(w.castle->castleBody.Get());
    absorbed.clear();
    for (game::MagneticZone* zone : zones) zone->OnAbsorptionEnemy.Invoke(sheep);
    EXPECT_TRUE(absorbed.empty());
}

TEST(CastleBody, PlayerBodyLogsExtrasAndFramesTheCamera) {
    BodyWorld w;
    auto* camera = w.world.Create("Camera")->AddComponent<game::MainCamera>();
    // The rig has to be in place before Assemble, since the body's distance is applied to the
    // camera during assembly: 17 becomes 17.0.
    camera->_virtualCamera = w.world.Create("Rig")->AddComponent<engine::FollowRig>();
    w.bodyLine->Bodys_Level[0] = engine::Prefab("Body_L0", [](engine::GameObject& root) {
        auto* body = root.AddComponent<game::PlayerCastleBody>();
        AddMounts(*body);
        body->distanceCamera = 17;
    });
    w.Assemble();
    EXPECT_FLOAT_EQ(camera->VirtualCamera()->cameraDistance, 17.0f);

    w.castle->AddExtra(3.7f, game::BonusType::Gold);
    w.castle->AddExtra(0.25f, game::BonusType::Speed);
    // The log shows the amount as granted, 3.7, even though gold is paid out in whole units.
    EXPECT_TRUE(w.world.Logged(engine::LogType::Log, "Gold3.7"));
    EXPECT_TRUE(w.world.Logged(engine::LogType::Log, "Speed0.25"));

    // Once disassembled the body no longer hears the castle's extras.
    w.castle->castleBody->Disassembly();
    w.castle->AddExtra(1.5f, game::BonusType::Health);
    // No earlier call logs this text, so finding it would mean the body still listens.
    EXPECT_FALSE(w.world.Logged(engine::LogType::Log, "Health1.5"));
}

}  // namespace
}  // namespace castletest
