#pragma once

#include <string>
#include <string_view>

#include "framework/crypto/Bytes.h"

namespace Zelkor {

// The BZip2 format over libbz2. No state: the operations are static, any instance serves too.
class SharpBZip2 {
public:
    SharpBZip2() = default;

    // The BZip2 stream of the bytes, with block-size level 3 (300 kB blocks).
    static Bytes Compress(const Bytes& data);
    // The bytes of a BZip2 stream (concatenated streams are joined). Throws CompressionError for
    // corrupt, truncated or foreign input, including no bytes at all.
    static Bytes Decompress(const Bytes& data);
    // Base64-decodes, decompresses and returns UTF-8 text (ill-formed sequences become U+FFFD).
    // Throws CompressionError for text that is not Base64 and as Decompress(bytes).
    static std::string Decompress(std::string_view data);
};

}  // namespace Zelkor
