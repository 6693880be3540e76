/*
 * Draws the HUD's pictures in code from simple geometric shapes. A shape is a yes-or-no test of a
 * point, a layer pairs a shape with a colour, and Paint stacks layers into a texture.
 * RegisterHudIcons paints nothing itself: it hands Resources a builder for each sprite id, and the
 * drawing happens when that builder is called, so registration has to come before a picture is
 * asked for by id. The wallet settings name the currency pictures through the same id constants,
 * which keeps both sides in step.
 */
#include "content/hud/HudIcons.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "engine/render/Texture.h"
#include "engine/services/Resources.h"
#include "game/core/resource/ResourceSettingsSO.h"

namespace content {

namespace {

using engine::Color;

// Side of a picture in pixels. The shapes' square is 2 units wide, so one unit spans 32 pixels and
// a shift of 0.03 moves an edge by about one pixel.
constexpr int kSize = 64;

// A shape as a test of a point in the icon's own square, -1..1 with y up.
using Shape = std::function<bool(float x, float y)>;

// The numbers are captured by value because the shape is called after this function has returned.
// Comparing squared distances avoids a square root, and the rim counts as inside.
Shape Disc(float cx, float cy, float r) {
    return [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
Shape Ring(float cx, float cy, float inner, float outer) {
    // Points nearer than the inner radius fail the test, so lower layers show through the hole.
    return [=](float x, float y) {
        const float d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        return d <= outer * outer && d >= inner * inner;
    };
}
Shape Box(float x0, float y0, float x1, float y1) {
    return [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}
// A rhombus of the given half width and height.
Shape Rhombus(float cx, float cy, float hw, float hh) {
    // The two distances are shares of the half sizes, and the edge is where they add up to 1: with
    // half sizes 0.8 and 0.95, the point (0.4, 0.475) gives 0.5 + 0.5 and lies on it. Both half
    // sizes must be above zero.
    return [=](float x, float y) { return std::abs(x - cx) / hw + std::abs(y - cy) / hh <= 1.f; };
}
// A thick segment from a to b.
Shape Segment(float ax, float ay, float bx, float by, float half) {
    return [=](float x, float y) {
        const float dx = bx - ax, dy = by - ay;
        // Position of the nearest point along the segment, 0 at a and 1 at b. Clamping it gives
        // round ends that reach `half` beyond both points. The two points must differ, or this
        // divides by zero.
        const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
        const float px = ax + dx * t - x, py = ay + dy * t - y;
        return px * px + py * py <= half * half;
    };
}
// A triangle through three points.
Shape Triangle(float ax, float ay, float bx, float by, float cx, float cy) {
    return [=](float x, float y) {
        // Cross product whose sign tells on which side of the directed edge the point lies; zero
        // means on the line.
        const auto side = [&](float x0, float y0, float x1, float y1) {
            return (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0);
        };
        const float d0 = side(ax, ay, bx, by), d1 = side(bx, by, cx, cy), d2 = side(cx, cy, ax, ay);
        // Equal signs mean inside. Accepting both signs lets callers give the corners clockwise or
        // counter-clockwise. For the diamond's large triangle, the point (0, 0) gives -0.54, -0.81
        // and -0.81, so it is inside.
        return (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
    };
}

// One coat of paint. Its colour should be opaque or all zero, because Paint's averaging does not
// weight colours by their alpha.
struct Layer {
    Shape shape;
    Color color;
};

// Paints the layers in order, four samples a pixel, over a transparent square.
std::shared_ptr<engine::Texture> Paint(const char* name, std::initializer_list<Layer> layers) {
    // The layer list lives only as long as the call, so the whole picture is finished here: 64 x
    // 64 pixels with four samples each, 16384 points tested against the layers.
    auto texture = std::make_shared<engine::Texture>(kSize, kSize, name);
    for (int py = 0; py < kSize; ++py)
        for (int px = 0; px < kSize; ++px) {
            Color sum(0.f);
            for (int s = 0; s < 4; ++s) {
                // Samples sit at 0.25 and 0.75 of the pixel in both directions: s % 2 picks the
                // column and s / 2 the row. Pixel 0 is sampled at x = -0.992 and -0.977.
                const float x = (float(px) + 0.25f + 0.5f * float(s % 2)) / kSize * 2.f - 1.f;
                // Flipped, because rows count downwards while shapes have y up: row 0 samples the
                // top of the square.
                const float y = 1.f - (float(py) + 0.25f + 0.5f * float(s / 2)) / kSize * 2.f;
                Color c(0.f);
                // The last layer that covers the point replaces the colour outright, without
                // blending. A later layer of zero alpha therefore erases what lies beneath it.
                for (const Layer& layer : layers)
                    if (layer.shape(x, y)) c = layer.color;
                sum += c;
            }
            // With two of four samples white, the mean is 0.5 in all channels; dividing by alpha
            // restores white at alpha 0.5. A pixel with no coverage skips the division by zero.
            const Color mean = sum * 0.25f;
            // Colour averaged over the covered samples only, so edges fade without darkening.
            const Color shown = mean.a > 0.f ? Color(mean.r / mean.a, mean.g / mean.a, mean.b / mean.a, mean.a) : mean;
            texture->SetPixel(px, py, shown);
        }
    return texture;
}

// Shared palette, opaque throughout as Paint's averaging needs.
const Color kGold{1.0f, 0.8f, 0.15f, 1}, kGoldDark{0.75f, 0.5f, 0.05f, 1}, kGoldLight{1.0f, 0.93f, 0.55f, 1};
const Color kIron{0.25f, 0.25f, 0.28f, 1}, kSteel{0.6f, 0.62f, 0.68f, 1}, kWood{0.55f, 0.35f, 0.18f, 1};
const Color kWhite{1, 1, 1, 1}, kBlack{0.05f, 0.05f, 0.06f, 1}, kRed{0.9f, 0.12f, 0.15f, 1};

void Provide(const char* name, std::function<std::shared_ptr<engine::Texture>()> make) {
    engine::Resources::RegisterBuilder<engine::Texture>(name, std::move(make));
}

}  // namespace

std::shared_ptr<game::ResourceSettingsSO> WalletSettings() {
    auto settings = std::make_shared<game::ResourceSettingsSO>();
    // Appends one currency; fields not set here keep the defaults of ResourceData.
    const auto entry = [&](game::ResourceType type, const char* name, const char* icon, engine::Color color) {
        game::ResourceData data;
        data.type = type;
        data.displayName = name;
        data.icon = icon;
        data.color = color;
        settings->resources.push_back(data);
    };
    entry(game::ResourceType::Gold, "Золото", kCoinIcon, {1.0f, 0.82f, 0.2f, 1});
    entry(game::ResourceType::Rubies, "Рубины", kRubyIcon, {0.9f, 0.15f, 0.25f, 1});
    entry(game::ResourceType::Diamonds, "Алмазы", kDiamondIcon, {0.45f, 0.9f, 1.0f, 1});
    return settings;
}

void RegisterHudIcons() {
    Provide(kDiscPicture, [] { return Paint(kDiscPicture, {{Disc(0, 0, 0.98f), kWhite}}); });
    // The band is 0.24 units thick, a little under 8 pixels.
    Provide(kRingPicture, [] { return Paint(kRingPicture, {{Ring(0, 0, 0.74f, 0.98f), kWhite}}); });
    Provide(kCoinIcon, [] {
        // The smaller disc leaves a dark rim 0.17 units wide, about 5 pixels; the bar and the
        // glint go on top.
        return Paint(kCoinIcon, {{Disc(0, 0, 0.95f), kGoldDark},
                                 {Disc(0, 0, 0.78f), kGold},
                                 {Box(-0.12f, -0.45f, 0.12f, 0.45f), kGoldDark},
                                 {Disc(-0.35f, 0.35f, 0.14f), kGoldLight}});
    });
    Provide(kRubyIcon, [] {
        return Paint(kRubyIcon, {{Rhombus(0, 0, 0.8f, 0.95f), {0.6f, 0.03f, 0.1f, 1}},
                                 {Rhombus(0, 0, 0.6f, 0.72f), kRed},
                                 {Triangle(-0.5f, 0.1f, 0, 0.65f, -0.05f, 0.1f), {1.0f, 0.55f, 0.6f, 1}}});
    });
    Provide(kDiamondIcon, [] {
        // The box and the two small triangles join into the crown, 1.8 wide at its base and 1.1 at
        // its top, above the large triangle's point. The pale facet comes last to stay visible.
        return Paint(kDiamondIcon, {{Triangle(-0.9f, 0.3f, 0.9f, 0.3f, 0, -0.9f), {0.3f, 0.75f, 0.95f, 1}},
                                    {Box(-0.55f, 0.3f, 0.55f, 0.75f), {0.6f, 0.92f, 1.0f, 1}},
                                    {Triangle(-0.9f, 0.3f, -0.55f, 0.75f, -0.55f, 0.3f), {0.6f, 0.92f, 1.0f, 1}},
                                    {Triangle(0.9f, 0.3f, 0.55f, 0.75f, 0.55f, 0.3f), {0.6f, 0.92f, 1.0f, 1}},
                                    {Triangle(-0.3f, 0.3f, 0.3f, 0.3f, 0, -0.7f), {0.85f, 1.0f, 1.0f, 1}}});
    });
    // The modules, by the kind their records name.
    Provide("TopLaserModule", [] {
        return Paint("TopLaserModule", {{Disc(0, -0.35f, 0.45f), kIron},
                                        {Segment(0, -0.2f, 0.8f, 0.8f, 0.09f), kRed},
                                        {Segment(0, -0.2f, -0.8f, 0.8f, 0.09f), kRed},
                                        {Disc(0, -0.2f, 0.18f), {1, 0.6f, 0.6f, 1}}});
    });
    Provide("TopMortarModule", [] {
        return Paint("TopMortarModule", {{Box(-0.7f, -0.85f, 0.7f, -0.55f), kWood},
                                         {Segment(-0.1f, -0.5f, 0.35f, 0.35f, 0.28f), kIron},
                                         {Disc(0.55f, 0.7f, 0.2f), kBlack}});
    });
    Provide("SideCannonsModule", [] {
        // Wheels follow the barrels to cover their rear ends. The muzzles at x = 0.85 overlap the
        // barrels' round front ends, which reach 0.8.
        return Paint("SideCannonsModule", {{Segment(-0.75f, 0.35f, 0.6f, 0.35f, 0.2f), kIron},
                                           {Segment(-0.75f, -0.35f, 0.6f, -0.35f, 0.2f), kIron},
                                           {Disc(-0.7f, 0.35f, 0.27f), kWood},
                                           {Disc(-0.7f, -0.35f, 0.27f), kWood},
                                           {Disc(0.85f, 0.35f, 0.12f), kBlack},
                                           {Disc(0.85f, -0.35f, 0.12f), kBlack}});
    });
    Provide("FrontRam", [] {
        return Paint("FrontRam", {{Box(-0.25f, -0.9f, 0.25f, 0.2f), kWood},
                                  {Triangle(-0.6f, 0.15f, 0.6f, 0.15f, 0, 0.95f), kSteel}});
    });
    Provide("BackMineModule", [] {
        // The bars reach 0.9 from the centre with their round ends, and the black disc hides all
        // but the outer 0.32, leaving four spikes.
        return Paint("BackMineModule", {{Segment(-0.8f, 0, 0.8f, 0, 0.1f), kIron},
                                        {Segment(0, -0.8f, 0, 0.8f, 0.1f), kIron},
                                        {Disc(0, 0, 0.58f), kBlack},
                                        {Disc(0, 0, 0.18f), kRed}});
    });
    Provide("CrewArchers", [] {
        // The clear box wipes the left half of the ring to leave a bow's arc. It must stay after
        // the ring and before the string and arrow, or it would erase part of the arrow's shaft.
        return Paint("CrewArchers", {{Ring(-0.45f, 0, 0.75f, 0.88f), kWood},
                                     {Box(-1.0f, -1.0f, -0.45f, 1.0f), {0, 0, 0, 0}},
                                     {Segment(0.3f, -0.8f, 0.3f, 0.8f, 0.03f), kWhite},
                                     {Segment(-0.7f, 0, 0.85f, 0, 0.06f), kSteel},
                                     {Triangle(0.95f, 0, 0.7f, 0.15f, 0.7f, -0.15f), kSteel}});
    });
    Provide("CrewCarpenters", [] {
        return Paint("CrewCarpenters", {{Segment(-0.55f, -0.8f, 0.35f, 0.35f, 0.12f), kWood},
                                        {Segment(0.05f, 0.75f, 0.75f, 0.05f, 0.22f), kSteel}});
    });
    Provide("CrewMarchants", [] {
        return Paint("CrewMarchants", {{Disc(-0.3f, -0.35f, 0.5f), kGoldDark},
                                       {Disc(-0.3f, -0.35f, 0.38f), kGold},
                                       {Disc(0.35f, 0.3f, 0.5f), kGoldDark},
                                       {Disc(0.35f, 0.3f, 0.38f), kGold}});
    });
    // Wheels for both chassis lines.
    for (const char* name : {"Cart Wheels", "War Wagon Wheels"})
        Provide(name, [name] {
            // The name is captured by value, as the builder can run after the loop has ended. The
            // diagonal spokes end at 0.53 on both axes, 0.75 from the centre, the same length as
            // the straight ones.
            return Paint(name, {{Ring(0, 0, 0.72f, 0.95f), kIron},
                                {Segment(-0.75f, 0, 0.75f, 0, 0.08f), kWood},
                                {Segment(0, -0.75f, 0, 0.75f, 0.08f), kWood},
                                {Segment(-0.53f, -0.53f, 0.53f, 0.53f, 0.07f), kWood},
                                {Segment(-0.53f, 0.53f, 0.53f, -0.53f, 0.07f), kWood},
                                {Disc(0, 0, 0.2f), kIron}});
        });
    // Both captains share one face and differ in the hat's colour, which is copied into the
    // builder along with the name.
    for (auto [name, hat] : {std::pair{"captain_tobrek", Color{0.2f, 0.3f, 0.7f, 1}},
                             std::pair{"captain_pirate", Color{0.1f, 0.1f, 0.1f, 1}}})
        Provide(name, [name, hat] {
            return Paint(name, {{Disc(0, -0.15f, 0.6f), {0.95f, 0.78f, 0.6f, 1}},
                                {Triangle(-0.85f, 0.35f, 0.85f, 0.35f, 0, 0.95f), hat},
                                {Disc(-0.22f, -0.05f, 0.09f), kBlack},
                                {Disc(0.22f, -0.05f, 0.09f), kBlack}});
        });
    // The artifacts share one frame and glint; a new one needs just its id and colour here.
    for (auto [name, colour] : {std::pair{"artifact_catalyst", Color{0.3f, 0.9f, 0.4f, 1}},
                                std::pair{"artifact_staff", Color{0.7f, 0.5f, 0.3f, 1}},
                                std::pair{"artifact_food", Color{0.95f, 0.55f, 0.2f, 1}}})
        Provide(name, [name, colour] {
            return Paint(name, {{Rhombus(0, 0, 0.9f, 0.9f), {0.2f, 0.15f, 0.3f, 1}},
                                {Rhombus(0, 0, 0.7f, 0.7f), colour},
                                {Disc(-0.2f, 0.2f, 0.12f), kWhite}});
        });
}

}  // namespace content
