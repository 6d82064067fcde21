#include "framework/crypto/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using Zelkor::Base64;
using Zelkor::Bytes;

namespace {

std::string asText(const Bytes& b) { return std::string(b.begin(), b.end()); }

}  // namespace

TEST(Base64, EncodesStandardAlphabetWithPadding) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xFB\xFF\xBF", "+/+/"},
    };
    for (const auto& [plain, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Base64::encode(plain), text);
        const auto decoded = Base64::decode(text);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(asText(*decoded), plain);  // padding bytes are not part of the output
    }
}

TEST(Base64, RoundTripsEveryByteAcrossChunkBoundaries) {
    Bytes bytes;
    for (std::size_t i = 0; i < 3 * 4096 * 2 + 5; ++i)
        bytes.push_back(static_cast<std::uint8_t>(i * 7 + i / 256));
    const std::string text = Base64::encode(bytes);
    EXPECT_EQ(text.size(), (bytes.size() + 2) / 3 * 4);
    EXPECT_EQ(Base64::decode(text), bytes);
}

TEST(Base64, SkipsWhiteSpaceWhereverItStands) {
    const std::pair<std::string, std::string> cases[] = {
        {"Zm9v Yg==", "foob"}, {"Zm9v\nYmFy", "foobar"}, {"Zm9v\r\n", "foo"},          {" \tZm9v", "foo"},
        {"Zm9v\t", "foo"},     {"Zm9vYg= =", "foob"},    {"Z m 9 v Y m E =", "fooba"}, {" \t\r\n", ""},
    };
    Bytes reused = {1, 2, 3, 4, 5, 6, 7};
    for (const auto& [text, plain] : cases) {
        SCOPED_TRACE(testing::PrintToString(text));
        const auto decoded = Base64::decode(text);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(asText(*decoded), plain);
        ASSERT_TRUE(Base64::decode(text, reused));
        EXPECT_EQ(asText(reused), plain);
    }
    // Skipping the white space must still leave a canonical text.
    for (const char* text : {"Zm9 ", "Zg== Zg==", "Zm9v\vYg==", "Zm9v\fYg==", "Zm9v\xA0"}) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_FALSE(Base64::decode(text).has_value());
        EXPECT_FALSE(Base64::decode(text, reused));
        EXPECT_TRUE(reused.empty());
    }
}

TEST(Base64, RefusesAnythingButCanonicalText) {
    const char* refused[] = {
        "Zg",        // padding missing
        "Zg=",       // length not a multiple of 4
        "Zm9vY",     // length not a multiple of 4
        "Zg==Zg==",  // padding inside
        "Z===",      // three padding characters
        "====",      // padding only
        "=Zm9",      // padding first
        "Zm=v",      // padding in the middle of a quantum
        "Zh==",      // unused bits set (one byte)
        "Zm9=",      // unused bits set (two bytes)
        "Zm-v",      // URL-safe alphabet
        "Zm_v",      // URL-safe alphabet
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Base64::decode(text).has_value());
    }
    EXPECT_FALSE(Base64::decode(std::string_view("Zm9v\0\0\0\0", 8)).has_value());  // NUL bytes
    EXPECT_FALSE(Base64::decode("Zm9v\xC3\xA9==").has_value());                     // non-ASCII byte
}
