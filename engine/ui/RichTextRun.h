#pragma once
#include <string>

#include "engine/core/Types.h"

namespace engine {

// A stretch of text in one colour; '\n' inside the text breaks the line.
struct RichTextRun {
    std::string text;
    Color color{1.f};
    bool operator==(const RichTextRun&) const = default;
};

}  // namespace engine
