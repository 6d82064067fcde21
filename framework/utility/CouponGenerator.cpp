/*
 * Draws a code by shuffling the 62 letters and digits: each gets a random 16-byte key, sorting by
 * key gives the order, and the first twelve characters are kept and upper-cased. The list version
 * repeats the draw for each entry until one is accepted. No state is kept between calls.
 */
#include "framework/utility/CouponGenerator.h"

#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>

namespace Zelkor {

namespace {

constexpr std::size_t kCodeLength = 12;
constexpr std::size_t kGroupLength = 4;

// A version-4 GUID from the secure source, used as a sort key.
std::array<unsigned char, 16> secureGuid() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("secure random source failed");
    // Fixes the version and variant bits: 0xFF becomes 0x4F here and 0xBF in byte 8, which leaves
    // 122 random bits to sort by.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    return bytes;
}

}  // namespace

std::optional<std::string> CouponGenerator::generateCouponUUID() {
    struct Keyed {
        std::array<unsigned char, 16> key;
        char c;
    };
    std::vector<Keyed> chars;
    chars.reserve(62);
    for (char c = 'A'; c <= 'Z'; ++c) chars.push_back({secureGuid(), c});
    for (char c = 'a'; c <= 'z'; ++c) chars.push_back({secureGuid(), c});
    for (char c = '0'; c <= '9'; ++c) chars.push_back({secureGuid(), c});
    std::stable_sort(chars.begin(), chars.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });

    std::string code;
    // Each character is in the pool once, but upper-casing can still give repeats: 'a' and 'A'
    // both end as 'A'.
    for (std::size_t i = 0; i < kCodeLength; ++i) code += chars[i].c;
    // Three groups of four, joined again without separators.
    std::string groups[3] = {code.substr(0, kGroupLength), code.substr(kGroupLength, kGroupLength),
                             code.substr(2 * kGroupLength, kGroupLength)};
    if (groups[0][0] == '0') return std::nullopt;
    std::string result = groups[0] + groups[1] + groups[2];
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

std::vector<std::string> CouponGenerator::generateCouponUUIDs(int32_t count) {
    std::vector<std::string> codes;
    if (count <= 0) return codes;
    codes.reserve(static_cast<std::size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        // Starts empty so the loop draws at least once; an exception from the random source ends
        // the whole call.
        std::optional<std::string> code;
        while (!code || code->empty()) code = generateCouponUUID();
        codes.push_back(std::move(*code));
    }
    return codes;
}

}  // namespace Zelkor
