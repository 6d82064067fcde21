#pragma once

#include <string>
#include <string_view>

namespace Zelkor {

// AES-CBC with PKCS#7 padding over Base64 texts. The key (16, 24 or 32 bytes: AES-128/192/256) and the
// 16-byte initialisation vector are given as Base64 on every call. Stateless; any thread.
// Every failure gives the empty text: nothing is logged, nothing is thrown.
class AES {
public:
    AES() = default;

    // Base64 of the cipher text of the UTF-8 text; "" for "" and on any failure (bad key or vector,
    // text that is not valid UTF-8). 16 plain bytes give 32 cipher bytes (44 characters).
    static std::string Encode(std::string_view strCryptoText, std::string_view iv, std::string_view key);
    // Plain text of a Base64 cipher text, decoded as UTF-8 with every ill-formed sequence replaced by
    // U+FFFD; "" for "" and on any failure (not Base64, not whole blocks, bad padding as from a wrong
    // key, bad key or vector).
    static std::string Decode(std::string_view strCryptoText, std::string_view iv, std::string_view key);
};

}  // namespace Zelkor
