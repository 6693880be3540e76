#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct UiDrawList;

// Paints a UiDrawList with Dear ImGui's draw lists over whatever is in the framebuffer.
// Owns the process's ImGui context; needs a current GL 3.3 context.
class GlUiRenderer {
public:
    // Loads the TTF font with Latin and Cyrillic glyphs (ImGui's own font when it cannot).
    explicit GlUiRenderer(const std::string& fontPath);
    ~GlUiRenderer();
    GlUiRenderer(const GlUiRenderer&) = delete;
    GlUiRenderer& operator=(const GlUiRenderer&) = delete;

    bool ok() const;
    // The GL texture of a sprite name, or 0 to paint that image as a flat rectangle.
    std::function<uint32_t(const std::string&)> textureOf;
    // Draws the list into a window of the given pixel size.
    void Draw(const UiDrawList& list, int width, int height, float deltaSeconds);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
