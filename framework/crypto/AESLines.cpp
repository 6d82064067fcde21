#include "framework/crypto/AESLines.h"

#include <nlohmann/json.hpp>

#include "framework/crypto/AES.h"
#include "framework/crypto/Base64.h"

namespace Zelkor {

namespace {

constexpr std::size_t kIvSize = 16;

template <typename Transform>
std::string mapLines(std::string_view table, std::string_view iv, std::string_view key, const char* failure,
                     Transform transform) {
    if (!AESLines::validKeys(iv, key)) throw AESLines::Error("the key or initialisation vector is not valid");
    const std::vector<std::string_view> lines = AESLines::splitLines(table);
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += '\n';
        const std::string_view line = lines[i];
        if (i == 0 || line.empty()) {
            out += line;
            continue;
        }
        const std::string mapped = transform(line);
        if (mapped.empty()) throw AESLines::Error("line " + std::to_string(i + 1) + ": " + failure);
        out += mapped;
    }
    return out;
}

}  // namespace

std::vector<std::string_view> AESLines::splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

bool AESLines::validKeys(std::string_view iv, std::string_view key) {
    const auto ivBytes = Base64::decode(iv);
    const auto keyBytes = Base64::decode(key);
    if (!ivBytes || !keyBytes || ivBytes->size() != kIvSize) return false;
    const std::size_t n = keyBytes->size();
    return n == 16 || n == 24 || n == 32;
}

std::optional<AESLines::Keys> AESLines::readKeys(std::string_view json) {
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    const auto key = doc.find("key");
    const auto iv = doc.find("iv");
    if (key == doc.end() || iv == doc.end() || !key->is_string() || !iv->is_string()) return std::nullopt;
    return Keys{key->get<std::string>(), iv->get<std::string>()};
}

std::string AESLines::encodeTable(std::string_view table, std::string_view iv, std::string_view key) {
    return mapLines(table, iv, key, "not valid UTF-8 text",
                    [&](std::string_view line) { return AES::Encode(line, iv, key); });
}

std::string AESLines::decodeTable(std::string_view table, std::string_view iv, std::string_view key) {
    return mapLines(table, iv, key, "does not decipher with this key and initialisation vector",
                    [&](std::string_view line) { return AES::Decode(line, iv, key); });
}

}  // namespace Zelkor
