#include "framework/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace Zelkor {

namespace {

// EVP block functions take an int length; work in chunks well below that (multiples of 3 and 4).
constexpr std::size_t kEncodeChunk = 3 * 4096;
constexpr std::size_t kDecodeChunk = 4 * 4096;

// Value of each alphabet character, -1 for any other character.
constexpr std::array<std::int8_t, 256> makeValues() {
    std::array<std::int8_t, 256> values{};
    values.fill(-1);
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        values[static_cast<unsigned char>(alphabet[i])] = static_cast<std::int8_t>(i);
    return values;
}
constexpr std::array<std::int8_t, 256> kValues = makeValues();

int valueOf(char c) { return kValues[static_cast<unsigned char>(c)]; }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string encodeRaw(const unsigned char* data, std::size_t size) {
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    std::array<unsigned char, kEncodeChunk / 3 * 4 + 1> buffer{};
    for (std::size_t pos = 0; pos < size; pos += kEncodeChunk) {
        const std::size_t n = std::min(kEncodeChunk, size - pos);
        const int written = EVP_EncodeBlock(buffer.data(), data + pos, static_cast<int>(n));
        out.append(reinterpret_cast<const char*>(buffer.data()), static_cast<std::size_t>(written));
    }
    return out;
}

// Decodes a canonical text: whole quanta of alphabet characters, at most two '=' at the very end,
// zero bits where the padding leaves bits unused (so every byte string has exactly one text).
// False for anything else, white space included.
bool decodeCanonical(std::string_view text, Bytes& out) {
    out.clear();
    if (text.empty()) return true;
    if (text.size() % 4 != 0) return false;
    std::size_t padding = 0;
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const std::size_t dataChars = text.size() - padding;
    // EVP_DecodeBlock reads '=' as a zero digit wherever it stands, so padding is checked here.
    if (std::memchr(text.data(), '=', dataChars) != nullptr) return false;
    const int lastDigit = valueOf(text[dataChars - 1]);
    if (lastDigit < 0) return false;
    if (padding == 2 && (lastDigit & 0x0F) != 0) return false;
    if (padding == 1 && (lastDigit & 0x03) != 0) return false;

    // EVP_DecodeBlock refuses every other character outside the alphabet. It trims white space
    // around a chunk first; such a chunk gives fewer bytes than its length calls for and is refused.
    out.resize(text.size() / 4 * 3);
    std::size_t written = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += kDecodeChunk) {
        const std::size_t n = std::min(kDecodeChunk, text.size() - pos);
        const int got =
            EVP_DecodeBlock(out.data() + written, reinterpret_cast<const unsigned char*>(text.data() + pos),
                            static_cast<int>(n));
        if (got < 0 || static_cast<std::size_t>(got) != n / 4 * 3) {
            out.clear();
            return false;
        }
        written += static_cast<std::size_t>(got);
    }
    // Padding came out as zero bytes.
    out.resize(written - padding);
    return true;
}

}  // namespace

std::string Base64::encode(const Bytes& bytes) { return encodeRaw(bytes.data(), bytes.size()); }

std::string Base64::encode(std::string_view bytes) {
    return encodeRaw(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::optional<Bytes> Base64::decode(std::string_view text) {
    Bytes out;
    if (!decode(text, out)) return std::nullopt;
    return out;
}

bool Base64::decode(std::string_view text, Bytes& out) {
    if (decodeCanonical(text, out)) return true;
    // White space is skipped wherever it stands; the rest must then be canonical.
    if (std::none_of(text.begin(), text.end(), isSpace)) return false;
    std::string compact;
    compact.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(compact), [](char c) { return !isSpace(c); });
    return decodeCanonical(compact, out);
}

}  // namespace Zelkor
