#include <gtest/gtest.h>

// Only a build with the castle program can run it.
#ifdef CASTLE_EXE
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "content/CastleRun.h"
#include "engine/TempDirectory.h"

namespace {

using enginetests::TempDirectory;

// Let in, the castle drives up to the houses: they run from it, their archers and the castle's
// weapons trade hits; the two chasers come after 40 s of play and close in; the report lists all.
TEST(EnemyCastlesRun, DrivingAtTheHousesTheyRunAndTheChasersComeLater) {
    TempDirectory dir;
    const auto report = contenttests::RunHeadless(
        "0.1 key Return down\n1.0 key Return up\n1.2 key W down\n1.4 key D down\n1.9 key D up\n5.5 key W up\n", 50.0,
        dir);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["errors"], 0) << report.dump(2);
    EXPECT_EQ(report["warnings"], 0) << report.dump(2);
    const auto& game = report["game"];
    const auto& enemies = game["enemyCastles"];
    ASSERT_TRUE(enemies.is_array()) << game.dump(2);
    std::map<std::string, int> kinds;
    bool houseMoved = false, houseHit = false;
    for (const auto& c : enemies) {
        kinds[c["kind"]]++;
        EXPECT_FALSE(c["crew"].get<std::string>().empty()) << c.dump();
        if (c["kind"] != "House") continue;
        const auto& at = c["position"];
        houseMoved |= std::hypot(at[0].get<double>() - 22.0, at[2].get<double>() - 20.0) > 8.0;
        houseHit |= c["health"]["current"].get<double>() < c["health"]["max"].get<double>() || c["dead"].get<bool>();
    }
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"ArcherTower", 2}, {"Bell", 1}, {"BellNav", 1}, {"House", 3}}));
    EXPECT_TRUE(houseMoved) << enemies.dump(2);
    EXPECT_TRUE(houseHit) << enemies.dump(2);
    EXPECT_LT(game["castle"]["health"]["current"].get<double>(), game["castle"]["health"]["max"].get<double>());
    // The chasers set off from their far corners towards the castle.
    const auto& castle = game["castle"]["position"];
    const auto from = [&castle](double x, double z) {
        return std::hypot(x - castle[0].get<double>(), z - castle[2].get<double>());
    };
    const std::map<std::string, std::pair<double, double>> spawns = {{"Bell", {-40, -30}}, {"BellNav", {42, -26}}};
    for (const auto& c : enemies)
        if (const auto spawn = spawns.find(c["kind"]); spawn != spawns.end()) {
            const auto& at = c["position"];
            EXPECT_LT(from(at[0].get<double>(), at[2].get<double>()),
                      from(spawn->second.first, spawn->second.second) - 4.0)
                << c.dump();
        }
}

}  // namespace

#endif
