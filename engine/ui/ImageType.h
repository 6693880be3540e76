#pragma once

namespace engine {

// How an image covers its rectangle: whole, or cut by its fill amount.
enum class ImageType { Simple, Filled };

}  // namespace engine
