#pragma once

namespace engine {

// Which way a filled image grows as its fill amount rises. The fill origin (an int beside it) is
// 0 Left / 1 Right for Horizontal, 0 Bottom / 1 Top for Vertical, 0 Bottom / 1 Right / 2 Top / 3 Left for Radial360.
enum class FillMethod { Horizontal, Vertical, Radial360 };

}  // namespace engine
