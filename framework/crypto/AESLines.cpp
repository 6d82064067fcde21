/*
 * Converts whole tables by splitting them into lines, running AES over each non-empty line after
 * the first and joining the results. Encoding and decoding share mapLines and differ only in the
 * transform and the failure text. The first bad line throws, so a caller never gets a partly
 * converted table.
 */
#include "framework/crypto/AESLines.h"

#include <cstring>

#include "engine/json/Json.h"
#include "framework/crypto/AES.h"
#include "framework/crypto/Base64.h"

namespace Zelkor {

namespace {

constexpr std::size_t kIvSize = 16;

template <typename Transform>
std::string mapLines(std::string_view table, std::string_view iv, std::string_view key, const char* failure,
                     Transform transform) {
    // AES gives "" for bad keys as for a bad line, so without this check a line would be blamed
    // for the keys.
    if (!AESLines::validKeys(iv, key)) throw AESLines::Error("the key or initialisation vector is not valid");
    const std::vector<std::string_view> lines = AESLines::splitLines(table);
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += '\n';
        const std::string_view line = lines[i];
        // An empty line must bypass the transform, whose "" for it would count as a failure.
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

// The views point into text, which must outlive them. "a\rb\r\nc" gives "a", "b" and "c"; "a\n"
// gives "a" and "".
std::vector<std::string_view> AESLines::splitLines(std::string_view text) {
    // Line ends are found with memchr (tables are read at start-up, line by line).
    std::vector<std::string_view> lines;
    const char* d = text.data();
    const std::size_t n = text.size();
    std::size_t start = 0;
    for (;;) {
        const void* lf = start < n ? std::memchr(d + start, '\n', n - start) : nullptr;
        const std::size_t end = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - d) : n;
        // A CR alone ends a line too; the one right before a LF belongs to it.
        for (std::size_t from = start; from < end;) {
            const void* cr = std::memchr(d + from, '\r', end - from);
            if (!cr) break;
            const std::size_t at = static_cast<std::size_t>(static_cast<const char*>(cr) - d);
            if (lf && at + 1 == end) break;
            lines.push_back(text.substr(start, at - start));
            start = from = at + 1;
        }
        if (!lf) break;
        // The end > start test keeps an empty line from looking at the character before it.
        const std::size_t lineEnd = end > start && d[end - 1] == '\r' ? end - 1 : end;
        lines.push_back(text.substr(start, lineEnd - start));
        start = end + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// These lengths must match cbcCipherForKeyLength: one accepted only here would surface later as a
// line error.
bool AESLines::validKeys(std::string_view iv, std::string_view key) {
    const auto ivBytes = Base64::decode(iv);
    const auto keyBytes = Base64::decode(key);
    if (!ivBytes || !keyBytes || ivBytes->size() != kIvSize) return false;
    const std::size_t n = keyBytes->size();
    return n == 16 || n == 24 || n == 32;
}

std::optional<AESLines::Keys> AESLines::readKeys(std::string_view json) {
    // The engine's reader refuses nesting past its limit before it parses anything.
    engine::JsonInput doc;
    if (!engine::json_detail::parse(json, doc).ok() || !doc.is_object()) return std::nullopt;
    const auto key = doc.find("key");
    const auto iv = doc.find("iv");
    if (key == doc.end() || iv == doc.end() || !key->is_string() || !iv->is_string()) return std::nullopt;
    // Keys holds key before iv, while the functions take iv first; both are text, so a swap would
    // compile.
    return Keys{key->get<std::string>(), iv->get<std::string>()};
}

// Base64::encode adds no line breaks, so lines keep their numbers. CR LF ends come back as LF
// after a round trip.
std::string AESLines::encodeTable(std::string_view table, std::string_view iv, std::string_view key) {
    return mapLines(table, iv, key, "not valid UTF-8 text",
                    [&](std::string_view line) { return AES::Encode(line, iv, key); });
}

std::string AESLines::decodeTable(std::string_view table, std::string_view iv, std::string_view key) {
    return mapLines(table, iv, key, "does not decipher with this key and initialisation vector",
                    [&](std::string_view line) { return AES::Decode(line, iv, key); });
}

}  // namespace Zelkor
