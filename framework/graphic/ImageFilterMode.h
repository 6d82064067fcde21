#pragma once
// How Texture2DotColor samples the source when it resizes an image.

#include <cstdint>

namespace Zelkor {

enum class ImageFilterMode : uint8_t { Nearest = 0, Biliner = 1, Average = 2 };

}  // namespace Zelkor
