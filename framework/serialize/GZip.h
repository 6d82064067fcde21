#pragma once

#include <string>
#include <string_view>

#include "framework/crypto/Bytes.h"

namespace Zelkor {

// The gzip format over zlib. No state: the operations are static, any instance serves too.
class GZip {
public:
    GZip() = default;

    // The complete gzip stream (header, deflate data, trailer) of the bytes.
    static Bytes Compress(const Bytes& bytes);
    // Base64 text of the gzip stream of the text's UTF-8 bytes.
    static std::string Compress(std::string_view value);
    // All bytes of a gzip stream (concatenated members are joined). Throws CompressionError for
    // corrupt, truncated or foreign input, including no bytes at all.
    static Bytes Decompress(const Bytes& bytes);
    // Base64-decodes, decompresses and returns UTF-8 text (ill-formed sequences become U+FFFD).
    // Throws CompressionError for text that is not Base64 and as Decompress(bytes).
    static std::string Decompress(std::string_view value);
};

}  // namespace Zelkor
