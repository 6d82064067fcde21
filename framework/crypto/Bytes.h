#pragma once

#include <cstdint>
#include <vector>

namespace Zelkor {

// Raw bytes as the cipher and the compressors take and give them.
using Bytes = std::vector<std::uint8_t>;

}  // namespace Zelkor
