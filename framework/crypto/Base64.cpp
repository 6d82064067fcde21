#include "framework/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>

namespace Zelkor {

namespace {

// EVP block functions take an int length; work in chunks well below that (multiples of 3 and 4).
constexpr std::size_t kEncodeChunk = 3 * 4096;
constexpr std::size_t kDecodeChunk = 4 * 4096;

// Value of each alphabet character, -1 for any other character.
constexpr std::array<int, 256> makeValues() {
    std::array<int, 256> values{};
    values.fill(-1);
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        values[static_cast<unsigned char>(alphabet[i])] = int(i);
    return values;
}
constexpr std::array<int, 256> kValues = makeValues();

int valueOf(char c) { return kValues[static_cast<unsigned char>(c)]; }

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

}  // namespace

std::string Base64::encode(const Bytes& bytes) { return encodeRaw(bytes.data(), bytes.size()); }

std::string Base64::encode(std::string_view bytes) {
    return encodeRaw(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::optional<Bytes> Base64::decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return Bytes{};

    // Padding: at most two '=' and only as the last characters.
    std::size_t padding = 0;
    if (text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    const std::size_t dataChars = text.size() - padding;
    for (std::size_t i = 0; i < dataChars; ++i) {
        if (valueOf(text[i]) < 0) return std::nullopt;
    }
    // The bits that the padding leaves unused must be zero, so every byte string has one text.
    if (padding == 2 && (valueOf(text[dataChars - 1]) & 0x0F) != 0) return std::nullopt;
    if (padding == 1 && (valueOf(text[dataChars - 1]) & 0x03) != 0) return std::nullopt;

    // The text is validated; EVP_DecodeBlock only converts. It counts padding as zero bytes, so the
    // output is cut by the padding length afterwards.
    Bytes out(text.size() / 4 * 3);
    std::size_t written = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += kDecodeChunk) {
        const std::size_t n = std::min(kDecodeChunk, text.size() - pos);
        const int got =
            EVP_DecodeBlock(out.data() + written, reinterpret_cast<const unsigned char*>(text.data() + pos),
                            static_cast<int>(n));
        if (got < 0 || static_cast<std::size_t>(got) != n / 4 * 3) return std::nullopt;
        written += static_cast<std::size_t>(got);
    }
    out.resize(written - padding);
    return out;
}

}  // namespace Zelkor
