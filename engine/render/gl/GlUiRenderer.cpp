/*
 * Draws a list of UI commands with Dear ImGui and its OpenGL 3 backend. The constructor sets up a
 * private ImGui context, the font and the GL backend, and the destructor tears them down in
 * reverse. For each frame the draw call stretches the commands to the window, then turns them into
 * rectangles, pictures, pies or wrapped text on ImGui's background draw list, in list order, so
 * later commands cover earlier ones. GL sees nothing until the whole list has been built. The
 * context is made current before each use, and the GL context must be current throughout.
 */
#include "engine/render/gl/GlUiRenderer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/ui/UiDrawList.h"
#include "imgui.h"
#include "imgui_impl_opengl3.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// Glyphs are rasterised once at this size and scaled for every font size.
constexpr float kAtlasFontSize = 32.f;

ImU32 ToImColor(const Color& c) {
    // Clamping comes before rounding, so a channel outside 0 to 1 saturates instead of spilling
    // into its neighbours in the packed colour; 0.5 becomes 128.
    const auto byte = [](float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

// Turns points about a pivot; degrees are counter-clockwise as seen on a y-down screen.
struct Rotator {
    ImVec2 pivot;
    float c = 1.f, s = 0.f;
    Rotator(const ImVec2& p, float degrees) : pivot(p) {
        // With y pointing down, a positive angle in this matrix turns clockwise, hence the minus
        // sign. At 90 degrees c is 0 and s is -1, so a point 10 to the right of the pivot lands 10
        // above it.
        const float r = -degrees * kPi / 180.f;
        c = std::cos(r);
        s = std::sin(r);
    }
    ImVec2 operator()(const ImVec2& p) const {
        const float x = p.x - pivot.x, y = p.y - pivot.y;
        return {pivot.x + x * c - y * s, pivot.y + x * s + y * c};
    }
};

// One word, run of spaces or line break of a text, in its run's colour.
struct Piece {
    // Empty for a line break, which is marked by its flag alone.
    std::string text;
    ImU32 color = 0;
    bool space = false;
    bool newline = false;
    // Advance in pixels at the final font size, measured once and used for both wrapping and
    // alignment.
    float width = 0.f;
};

}  // namespace

struct GlUiRenderer::Impl {
    ImGuiContext* context = nullptr;
    // Owned by the font atlas of the context, so it must not be freed here and dies with the
    // context.
    ImFont* font = nullptr;
    bool ready = false;

    // Draws a plain coloured rectangle, cut down to its fill amount. Image types other than Filled
    // ignore the amount and are drawn whole.
    void Filled(ImDrawList* dl, const UiDrawCommand& cmd, const Rect& r, const Rotator& turn) {
        const ImU32 col = ToImColor(cmd.color);
        if ((col >> IM_COL32_A_SHIFT) == 0) return;
        const float amount = cmd.imageType == ImageType::Filled ? std::clamp(cmd.fillAmount, 0.f, 1.f) : 1.f;
        if (amount <= 0.f) return;
        float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
        // A full circle is just the whole rectangle, so only a partial radial fill needs the pie;
        // a full one falls through to the single quad.
        if (cmd.imageType == ImageType::Filled && cmd.fillMethod == FillMethod::Radial360 && amount < 1.f) {
            Radial(dl, cmd, r, amount, col, turn);
            return;
        }
        if (cmd.imageType == ImageType::Filled && amount < 1.f) {
            if (cmd.fillMethod == FillMethod::Horizontal) {
                // Origin 0 keeps the left part, any other value the right. For x 100, width 200
                // and amount 0.25, that is 100 to 150 or 250 to 300.
                if (cmd.fillOrigin == 0)
                    x1 = x0 + r.width * amount;
                else
                    x0 = x1 - r.width * amount;
            } else if (cmd.fillMethod == FillMethod::Vertical) {
                // The screen runs down, so the bottom edge is the larger y.
                if (cmd.fillOrigin == 0)
                    y0 = y1 - r.height * amount;
                else
                    y1 = y0 + r.height * amount;
            }
        }
        // The corners are turned only after the cut, so a partial fill rotates about the same
        // pivot as the full rectangle.
        dl->AddQuadFilled(turn({x0, y0}), turn({x1, y0}), turn({x1, y1}), turn({x0, y1}), col);
    }

    // A sprite: the part of the picture the fill leaves, tinted by the colour.
    void Textured(ImDrawList* dl, const UiDrawCommand& cmd, const Rect& r, const Rotator& turn, uint32_t texture) {
        const ImU32 col = ToImColor(cmd.color);
        if ((col >> IM_COL32_A_SHIFT) == 0) return;
        const float amount = cmd.imageType == ImageType::Filled ? std::clamp(cmd.fillAmount, 0.f, 1.f) : 1.f;
        if (amount <= 0.f) return;
        float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
        // Texture coordinates are cut together with the edges, so a partial fill reveals part of
        // the picture instead of squeezing all of it. A vertical fill of 0.25 from origin 0 keeps
        // the bottom quarter, with v from 0.75 to 1.
        float u0 = 0.f, v0 = 0.f, u1 = 1.f, v1 = 1.f;
        if (cmd.imageType == ImageType::Filled && amount < 1.f) {
            if (cmd.fillMethod == FillMethod::Horizontal) {
                if (cmd.fillOrigin == 0) {
                    x1 = x0 + r.width * amount;
                    u1 = amount;
                } else {
                    x0 = x1 - r.width * amount;
                    u0 = 1.f - amount;
                }
            } else if (cmd.fillMethod == FillMethod::Vertical) {
                if (cmd.fillOrigin == 0) {
                    y0 = y1 - r.height * amount;
                    v0 = 1.f - amount;
                } else {
                    y1 = y0 + r.height * amount;
                    v1 = amount;
                }
            } else if (cmd.fillMethod == FillMethod::Radial360) {
                Radial(dl, cmd, r, amount, col, turn, texture);
                return;
            }
        }
        // The GL backend takes the texture's GL name itself as the id, so the number is widened
        // and cast, never dereferenced.
        const ImTextureID id = reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture));
        dl->AddImageQuad(id, turn({x0, y0}), turn({x1, y0}), turn({x1, y1}), turn({x0, y1}), ImVec2(u0, v0),
                         ImVec2(u1, v0), ImVec2(u1, v1), ImVec2(u0, v1), col);
    }

    // A pie of the rectangle swept from the fill's origin; with a texture, that part of the picture.
    void Radial(ImDrawList* dl, const UiDrawCommand& cmd, const Rect& r, float amount, ImU32 col, const Rotator& turn,
                uint32_t texture = 0) {
        const ImVec2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
        const float hw = r.width * 0.5f, hh = r.height * 0.5f;
        // An empty rectangle has no area to sweep, and its zero size would be a divisor in the
        // texture coordinates below.
        if (hw <= 0.f || hh <= 0.f) return;
        // Start directions on a y-down screen: bottom, right, top, left.
        static constexpr float kStart[] = {kPi * 0.5f, 0.f, -kPi * 0.5f, kPi};
        const float start = kStart[std::clamp(cmd.fillOrigin, 0, 3)];
        // Growing angles run clockwise on a y-down screen. Origin 0 with amount 0.25 clockwise
        // goes from bottom to left, covering the lower left quarter.
        const float sweep = 2.f * kPi * amount * (cmd.fillClockwise ? 1.f : -1.f);
        // The step count follows the swept angle, so a quarter uses 64 triangles, while a tiny
        // slice still gets 4.
        const int steps = std::max(4, int(std::ceil(256.f * amount)));
        // Finds where a ray from the centre meets the rectangle's border, by taking the nearer of
        // the vertical and horizontal sides. With half sizes 50 and 20, a 45 degree ray reaches
        // the sides at about 70.7 and 28.3, so it stops at offset (20, 20). The large constant
        // stands in for a side the ray runs parallel to, avoiding a division by zero.
        const auto edge = [&](float angle) {
            const float dx = std::cos(angle), dy = std::sin(angle);
            const float sx = std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f;
            const float sy = std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f;
            const float s = std::min(sx, sy);
            return ImVec2(centre.x + dx * s, centre.y + dy * s);
        };
        if (texture) {
            const auto uv = [&](const ImVec2& p) { return ImVec2((p.x - r.x) / r.width, (p.y - r.y) / r.height); };
            dl->PushTextureID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture)));
            // The reservation must match what the loop writes: each PrimVtx adds one vertex and
            // one index, three per step.
            dl->PrimReserve(steps * 3, steps * 3);
            ImVec2 prev = edge(start);
            for (int i = 1; i <= steps; ++i) {
                const ImVec2 next = edge(start + sweep * float(i) / float(steps));
                // Texture coordinates come from the unturned point, so the picture rotates along
                // with its rectangle.
                for (const ImVec2& p : {centre, prev, next}) dl->PrimVtx(turn(p), uv(p), col);
                prev = next;
            }
            dl->PopTextureID();
            return;
        }
        ImVec2 prev = turn(edge(start));
        const ImVec2 c = turn(centre);
        for (int i = 1; i <= steps; ++i) {
            const ImVec2 next = turn(edge(start + sweep * float(i) / float(steps)));
            dl->AddTriangleFilled(c, prev, next, col);
            prev = next;
        }
    }

    // Works in three passes: cut the runs into measured pieces, distribute these over lines, then
    // place the lines by alignment.
    void Text(ImDrawList* dl, const UiDrawCommand& cmd, const Rect& r, float size) {
        if (!font || size <= 0.f) return;
        std::vector<Piece> pieces;
        for (const RichTextRun& run : cmd.runs) {
            const ImU32 col = ToImColor(run.color);
            for (size_t i = 0; i < run.text.size();) {
                const char ch = run.text[i];
                Piece p;
                p.color = col;
                if (ch == '\n') {
                    p.newline = true;
                    ++i;
                } else {
                    const bool space = ch == ' ';
                    // Extends the piece while the characters stay of the same sort, space or not.
                    // Cuts fall only beside ASCII spaces and line breaks, so a multi-byte UTF-8
                    // character is never split.
                    size_t j = i;
                    while (j < run.text.size() && run.text[j] != '\n' && (run.text[j] == ' ') == space) ++j;
                    p.text = run.text.substr(i, j - i);
                    p.space = space;
                    p.width = font->CalcTextSizeA(size, 1e30f, 0.f, p.text.c_str(), p.text.c_str() + p.text.size()).x;
                    i = j;
                }
                pieces.push_back(std::move(p));
            }
        }
        // Greedy word wrap inside the rectangle's width.
        std::vector<std::vector<const Piece*>> lines(1);
        // Runs parallel to the lines, one width each, so both must grow together. The lines hold
        // pointers into the pieces, which must not be added to from here on.
        std::vector<float> widths(1, 0.f);
        for (const Piece& p : pieces) {
            if (p.newline) {
                lines.emplace_back();
                widths.push_back(0.f);
                continue;
            }
            // The half pixel absorbs rounding in the measured widths. In a width of 100, a line of
            // 60 plus a space of 5 and a word of 40 makes 105, so the word wraps. A word too wide
            // for any line is not broken; it gets a line to itself and overhangs.
            if (!p.space && !lines.back().empty() && widths.back() + p.width > r.width + 0.5f) {
                // Spaces before the wrap are taken off the width too, otherwise centred and
                // right-aligned lines would sit too far left.
                while (!lines.back().empty() && lines.back().back()->space) {
                    widths.back() -= lines.back().back()->width;
                    lines.back().pop_back();
                }
                lines.emplace_back();
                widths.push_back(0.f);
            }
            // Spaces that would open a later line are dropped; those at the start of the first
            // line stay as an indent.
            if (p.space && lines.back().empty() && lines.size() > 1) continue;
            lines.back().push_back(&p);
            widths.back() += p.width;
        }
        const float lineHeight = size;
        const float total = lineHeight * float(lines.size());
        const int a = int(cmd.alignment);
        // The alignment counts row by row through a 3 by 3 grid: 0 is top left, 4 the middle, and
        // 5 gives column 2, row 1, the right of the middle row.
        const int column = a % 3, row = a / 3;
        float y = r.y + (row == 0 ? 0.f : row == 1 ? (r.height - total) * 0.5f : r.height - total);
        for (size_t i = 0; i < lines.size(); ++i) {
            float x = r.x + (column == 0 ? 0.f : column == 1 ? (r.width - widths[i]) * 0.5f : r.width - widths[i]);
            for (const Piece* p : lines[i]) {
                if (!p->space)
                    dl->AddText(font, size, ImVec2(std::round(x), std::round(y)), p->color, p->text.c_str(),
                                p->text.c_str() + p->text.size());
                // Only the drawn position is rounded to whole pixels; x keeps its fraction so
                // rounding errors do not add up along the line.
                x += p->width;
            }
            y += lineHeight;
        }
    }
};

GlUiRenderer::GlUiRenderer(const std::string& fontPath) : impl_(std::make_unique<Impl>()) {
    Impl& m = *impl_;
    IMGUI_CHECKVERSION();
    m.context = ImGui::CreateContext();
    // CreateContext makes the new context current only if there was none, so it is selected
    // explicitly before its settings are touched.
    ImGui::SetCurrentContext(m.context);
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui does not save its window settings to disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    std::error_code ec;
    // The existence check keeps ImGui from asserting on a missing file, and the error code
    // overload reports a failed lookup without throwing.
    if (!fontPath.empty() && std::filesystem::exists(fontPath, ec))
        m.font =
            io.Fonts->AddFontFromFileTTF(fontPath.c_str(), kAtlasFontSize, nullptr, io.Fonts->GetGlyphRangesCyrillic());
    if (!m.font) {
        Debug::LogWarning("UI font '" + fontPath + "' could not be loaded; using the built-in font");
        m.font = io.Fonts->AddFontDefault();
    }
    m.ready = ImGui_ImplOpenGL3_Init("#version 330 core");
}

GlUiRenderer::~GlUiRenderer() {
    if (!impl_->context) return;
    ImGui::SetCurrentContext(impl_->context);
    // The backend keeps its state in the context and frees GL objects, so it must shut down while
    // that context is current and not yet destroyed.
    if (impl_->ready) ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(impl_->context);
}

bool GlUiRenderer::ok() const { return impl_->ready; }

void GlUiRenderer::Draw(const UiDrawList& list, int width, int height, float deltaSeconds) {
    Impl& m = *impl_;
    if (!m.ready) return;
    ImGui::SetCurrentContext(m.context);
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(float(std::max(1, width)), float(std::max(1, height)));
    // ImGui requires a positive time step, so a zero or negative one is raised to a tenth of a
    // millisecond.
    io.DeltaTime = std::max(1e-4f, deltaSeconds);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    // A list built for another window size is stretched to this one.
    const float sx = list.screenWidth > 0 ? float(width) / float(list.screenWidth) : 1.f;
    // A list made for a height of 720 and drawn at 1080 scales by 1.5. This factor also sets the
    // font size, so text follows the height while its wrapping width follows the horizontal scale.
    const float sy = list.screenHeight > 0 ? float(height) / float(list.screenHeight) : 1.f;
    for (const UiDrawCommand& cmd : list.commands) {
        const Rect r(cmd.rect.x * sx, cmd.rect.y * sy, cmd.rect.width * sx, cmd.rect.height * sy);
        const Rotator turn(ImVec2(cmd.pivot.x * sx, cmd.pivot.y * sy), cmd.rotation);
        if (cmd.clipped)
            dl->PushClipRect(ImVec2(cmd.clipRect.x * sx, cmd.clipRect.y * sy),
                             ImVec2(cmd.clipRect.xMax() * sx, cmd.clipRect.yMax() * sy), true);
        switch (cmd.kind) {
            case UiDrawKind::Rect: m.Filled(dl, cmd, r, turn); break;
            case UiDrawKind::Image:
                // A sprite without a texture, or a missing lookup function, falls back to a flat
                // fill in the command's colour.
                if (const uint32_t texture = textureOf ? textureOf(cmd.sprite) : 0)
                    m.Textured(dl, cmd, r, turn, texture);
                else
                    m.Filled(dl, cmd, r, turn);
                break;
            case UiDrawKind::Text: m.Text(dl, cmd, r, cmd.fontSize * sy); break;
        }
        // Must mirror the push above, or this command's clip would also cut the ones after it.
        if (cmd.clipped) dl->PopClipRect();
    }
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
