#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Types.h"

namespace engine {

// An RGBA picture in memory, rows from the top. Images and sprites name one by its resource path:
// code makes it once and provides it through Resources (Register or RegisterBuilder), and every
// draw of that name shares it.
class Texture {
public:
    Texture(int width, int height, std::string textureName = {});

    std::string name;

    int width() const { return width_; }
    int height() const { return height_; }
    // Four bytes a pixel, red first.
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // Points outside the picture are ignored (writes) or read as transparent black.
    void SetPixel(int x, int y, const Color& color);
    Color GetPixel(int x, int y) const;
    // Every pixel the same colour.
    void Fill(const Color& color);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
