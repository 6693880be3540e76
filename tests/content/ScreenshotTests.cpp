#include <gtest/gtest.h>

// Only a build with the castle program can run it.
#ifdef CASTLE_EXE
#include <stb/stb_image.h>
#include <sys/wait.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/TempDirectory.h"

namespace {

using enginetests::ReadFile;
using enginetests::TempDirectory;

// Runs the castle program with the offscreen video driver and silent audio; the exit code.
int RunCastle(const std::string& arguments, const TempDirectory& dir) {
    // The GL driver is loaded and unloaded at run time, and what it keeps can't be traced back to us,
    // so a sanitizer build of the program is not asked about leaks here; the in-process suites are.
    const std::string command = "cd '" + dir.Path().string() +
                                "' && ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                                std::string(CASTLE_EXE) + "' " + arguments + " > out.txt 2> err.txt";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Pixel {
    int r, g, b;
};

struct Picture {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, stbi_image_free};
    Pixel At(int x, int y) const {
        const unsigned char* p = data.get() + (size_t(y) * size_t(width) + size_t(x)) * 4;
        return {p[0], p[1], p[2]};
    }
};

// Whether this machine can draw off screen at all; CI must, so there a missing driver fails the tests.
bool OffscreenDrawingWorks(std::string& why) {
    static const std::string reason = [] {
        TempDirectory dir;
        if (RunCastle("play --seconds 0.05 --size 64x64 --data-dir prefs --screenshot probe.png", dir) == 0)
            return std::string();
        return ReadFile(dir / "err.txt");
    }();
    why = reason;
    return reason.empty();
}

#define SKIP_WITHOUT_OFFSCREEN_DRAWING()                                                                          \
    do {                                                                                                          \
        std::string why;                                                                                          \
        const char* ci = std::getenv("CI");                                                                       \
        if (!OffscreenDrawingWorks(why) && !(ci && *ci)) GTEST_SKIP() << "no offscreen GL driver works: " << why; \
    } while (false)

Picture Load(const std::string& path) {
    Picture pic;
    int channels = 0;
    pic.data.reset(stbi_load(path.c_str(), &pic.width, &pic.height, &channels, 4));
    return pic;
}

}  // namespace

TEST(CastleProgram, ScreenshotShowsTheLitTestScene) {
    SKIP_WITHOUT_OFFSCREEN_DRAWING();
    TempDirectory dir;
    // In past the castle builder first, which covers the middle of the view.
    dir.Write("timeline.txt", "0.1 key Return down\n0.6 key Return up\n");
    ASSERT_EQ(
        RunCastle("play --screenshot shot.png --seconds 1 --size 640x360 --seed 7 --data-dir prefs --report r.json "
                  "--input timeline.txt",
                  dir),
        0)
        << ReadFile(dir / "err.txt");
    const Picture pic = Load((dir / "shot.png").string());
    ASSERT_NE(pic.data, nullptr) << "no readable PNG";
    ASSERT_EQ(pic.width, 640);
    ASSERT_EQ(pic.height, 360);

    // Not a blank or flat picture: sky, ground, shapes and text give many colours.
    std::set<int> colours;
    for (int y = 0; y < pic.height; y += 4)
        for (int x = 0; x < pic.width; x += 4) {
            const Pixel p = pic.At(x, y);
            colours.insert(p.r << 16 | p.g << 8 | p.b);
        }
    EXPECT_GT(colours.size(), 50u);

    // The red marker cube sits at the centre of the view.
    for (int dy = -6; dy <= 6; dy += 3)
        for (int dx = -6; dx <= 6; dx += 3) {
            const Pixel p = pic.At(320 + dx, 180 + dy);
            SCOPED_TRACE(testing::Message() << "centre " << dx << "," << dy << ": " << p.r << " " << p.g << " " << p.b);
            EXPECT_GT(p.r, 150);
            EXPECT_LT(p.g, 80);
            EXPECT_LT(p.b, 80);
        }
    // Sky above the horizon is the camera's blue; the ground is green wherever the castle's own
    // range marks don't cover it, so a strip near the horizon is searched.
    // Between the title and the lives bar the HUD leaves the sky bare; the land reaches the horizon
    // a little below.
    const Pixel sky = pic.At(460, 40);
    EXPECT_GT(sky.b, sky.r + 40);
    int green = 0;
    for (int y = 150; y < 200; y += 5)
        for (int x = 0; x < 640; x += 8) {
            const Pixel p = pic.At(x, y);
            green += p.g > p.r + 20 && p.g > p.b + 20;
        }
    EXPECT_GT(green, 20);
    // The white "Castle" title is drawn near the top centre.
    int white = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 240; x < 400; ++x) {
            const Pixel p = pic.At(x, y);
            white += p.r > 220 && p.g > 220 && p.b > 220;
        }
    EXPECT_GT(white, 30);

    const auto report = nlohmann::json::parse(ReadFile(dir / "r.json"));
    EXPECT_EQ(report["mode"], "play");
    EXPECT_EQ(report["errors"], 0) << report.dump(2);
    EXPECT_EQ(report["seed"], 7);
}

TEST(CastleProgram, HeadlessRunWritesAReportWithoutErrors) {
    TempDirectory dir;
    dir.Write("timeline.txt",
              "# in from the start screen, then steer a little\n0.1 key Return down\n1.0 key Return up\n1.1 key W "
              "down\n1.5 key W up  # released\n\n1.6 pointer 0 down 300 200\n1.7 pointer 0 up 300 200\n");
    ASSERT_EQ(RunCastle("run --headless --seconds 2.2 --input timeline.txt --data-dir prefs --report r.json", dir), 0)
        << ReadFile(dir / "err.txt");
    const auto report = nlohmann::json::parse(ReadFile(dir / "r.json"));
    EXPECT_EQ(report["mode"], "run");
    EXPECT_EQ(report["frames"], 132);
    EXPECT_NEAR(report["seconds"].get<double>(), 2.2, 1e-6);
    EXPECT_EQ(report["errors"], 0) << report.dump(2);
    EXPECT_TRUE(report["warnings"].is_number());
    // Under 0.4 s of throttle the castle rolled a little way straight ahead, into the first plants.
    const auto& castle = report["game"]["castle"];
    EXPECT_GT(castle["position"][2].get<double>(), 1.0) << castle.dump();
    EXPECT_LT(castle["position"][2].get<double>(), 4.0) << castle.dump();
    EXPECT_NEAR(castle["position"][0].get<double>(), 0.0, 0.1) << castle.dump();
    EXPECT_FALSE(castle["dead"].get<bool>());
    EXPECT_GT(report["game"]["level"]["amount"].get<int>(), 0) << report["game"].dump(2);
    EXPECT_TRUE(report["game"]["openScreens"].empty());
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs/prefs.sqlite"));
}

TEST(CastleProgram, BadTimelineLinesStopTheRunWithTheirLineNumber) {
    const struct {
        const char* name;
        const char* timeline;
        const char* message;
    } cases[] = {
        {"unknown key state", "0.5 key W sideways\n", "line 1:"},
        {"bad line after good ones", "# start\n0.5 key W down\nsoon key W up\n", "line 3:"},
        {"pointer without a y", "1.0 pointer 0 down 10\n", "line 1:"},
        {"unknown event kind", "0.2 key A down\n1.0 jump\n", "line 2:"},
        {"negative time", "-1 key W down\n", "line 1:"},
        {"unknown key name", "1.0 key Hyper down\n", "unknown key 'Hyper'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory dir;
        dir.Write("timeline.txt", c.timeline);
        EXPECT_EQ(RunCastle("run --headless --seconds 1 --input timeline.txt --data-dir prefs --report r.json", dir),
                  2);
        EXPECT_NE(ReadFile(dir / "err.txt").find(c.message), std::string::npos) << ReadFile(dir / "err.txt");
        EXPECT_FALSE(std::filesystem::exists(dir / "r.json"));
    }
}

// The HUD as a player sees it: the wallet's coin is drawn from its picture in gold at the top left,
// the lives bar is red at the top right.
TEST(CastleProgram, ScreenshotShowsTheCoinIconAndTheRedLivesBar) {
    SKIP_WITHOUT_OFFSCREEN_DRAWING();
    TempDirectory dir;
    dir.Write("timeline.txt", "0.1 key Return down\n1.0 key Return up\n");
    ASSERT_EQ(RunCastle("play --screenshot shot.png --seconds 2 --size 1280x720 --seed 7 --data-dir prefs "
                        "--input timeline.txt",
                        dir),
              0)
        << ReadFile(dir / "err.txt");
    const Picture pic = Load((dir / "shot.png").string());
    ASSERT_NE(pic.data, nullptr);
    ASSERT_EQ(pic.width, 1280);
    // The coin's face, off its centre mark: gold, not the flat white of an image without a picture.
    const Pixel coin = pic.At(34, 45);
    SCOPED_TRACE(testing::Message() << "coin " << coin.r << " " << coin.g << " " << coin.b);
    EXPECT_GT(coin.r, 200);
    EXPECT_GT(coin.g, 140);
    EXPECT_LT(coin.b, 100);
    // The lives bar's fill, left of its text.
    const Pixel lives = pic.At(1000, 35);
    SCOPED_TRACE(testing::Message() << "lives " << lives.r << " " << lives.g << " " << lives.b);
    EXPECT_GT(lives.r, 170);
    EXPECT_LT(lives.g, 80);
    EXPECT_LT(lives.b, 80);
}

#endif
