/*
 * Checks how a text table is split into lines, enciphered line by line and deciphered again, and
 * how a key and vector are read from JSON and checked. The table tests share one key and vector
 * and go through the plain AES class as well, so each enciphered line must be readable on its own.
 */
#include "framework/crypto/AESLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/crypto/AES.h"

using Zelkor::AES;
using Zelkor::AESLines;

namespace {

constexpr const char* kKey = "YD3rEBXKcb4rc67whX13gR81LAc7YQjXLZgQowkU3/Q=";
constexpr const char* kIv = "AAECAwQFBgcICQoLDA0ODw==";

}  // namespace

TEST(AESLines, SplitsAtCrLfLoneCrAndLfKeepingEmptyLines) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(AESLines::splitLines(""), V{""});
    EXPECT_EQ(AESLines::splitLines("a\r\nb\rc\nd"), (V{"a", "b", "c", "d"}));
    // A line end at the very end leaves one more, empty line, so that joining the lines with LF
    // gives the last line end back.
    EXPECT_EQ(AESLines::splitLines("a\n\nb\n"), (V{"a", "", "b", ""}));
    EXPECT_EQ(AESLines::splitLines("a\r\r\nb"), (V{"a", "", "b"}));  // a CR alone, then CRLF
    // LF followed by CR is not a pair: the LF ends "a", and the CRLF after it ends an empty line.
    EXPECT_EQ(AESLines::splitLines("a\n\r\nb\r\r"), (V{"a", "", "b", "", ""}));
}

TEST(AESLines, EnciphersEveryLineButTheHeader) {
    const std::string table = "id\tname\r\n1\t\xE9\xB1\xBC\r\n\r\n2\tcarp\r3\tpike\n";
    const std::string out = AESLines::encodeTable(table, kIv, kKey);
    // The views do not own their characters, so the enciphered table stays in a named variable
    // while they are read.
    const std::vector<std::string_view> lines = AESLines::splitLines(out);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "id\tname");
    EXPECT_EQ(AES::Decode(lines[1], kIv, kKey), "1\t\xE9\xB1\xBC");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(AES::Decode(lines[3], kIv, kKey), "2\tcarp");
    EXPECT_EQ(AES::Decode(lines[4], kIv, kKey), "3\tpike");
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(out.find('\r'), std::string::npos);

    EXPECT_EQ(AESLines::decodeTable(out, kIv, kKey), "id\tname\n1\t\xE9\xB1\xBC\n\n2\tcarp\n3\tpike\n");
    EXPECT_EQ(AESLines::encodeTable("header only", kIv, kKey), "header only");
}

TEST(AESLines, ReportsBadKeysAndBadLinesWithTheLineNumber) {
    // The data line is plain valid text, so it is the 8-byte vector that must be refused.
    EXPECT_THROW(AESLines::encodeTable("h\n1", "AAECAwQFBgc=", kKey), AESLines::Error);
    EXPECT_THROW(AESLines::decodeTable("h\n1", kIv, "short"), AESLines::Error);
    try {
        AESLines::decodeTable("h\n" + AES::Encode("1\ta", kIv, kKey) + "\nnot a cipher", kIv, kKey);
        FAIL() << "expected an error";
    } catch (const AESLines::Error& e) {
        EXPECT_STREQ(e.what(), "line 3: does not decipher with this key and initialisation vector");
    }
    try {
        AESLines::encodeTable("h\n\nbad \xFF", kIv, kKey);
        FAIL() << "expected an error";
    } catch (const AESLines::Error& e) {
        EXPECT_STREQ(e.what(), "line 3: not valid UTF-8 text");
    }
}

TEST(AESLines, ReadsKeysFromAJsonObject) {
    const auto keys = AESLines::readKeys(R"({"iv":"AAECAwQFBgcICQoLDA0ODw==","key":"k","other":1})");
    ASSERT_TRUE(keys.has_value());
    EXPECT_EQ(keys->key, "k");
    EXPECT_EQ(keys->iv, "AAECAwQFBgcICQoLDA0ODw==");
    // Both members must be there and must be strings, in an object at the top level.
    for (const char* bad :
         {"", "not json", "[]", R"({"key":"k"})", R"({"key":1,"iv":"v"})", R"({"key":"k","iv":null})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(AESLines::readKeys(bad).has_value());
    }
    EXPECT_TRUE(AESLines::validKeys(kIv, kKey));
    // The vector comes first; swapped, the 32-byte key stands where a 16-byte vector is needed.
    EXPECT_FALSE(AESLines::validKeys(kKey, kIv));
}

TEST(AESLines, AKeyFileNestedTooDeepIsRefusedBeforeItIsParsed) {
    const auto withMember = [](int levels) {
        return R"({"key":"k","iv":"v","extra":)" + std::string(levels, '[') + std::string(levels, ']') + "}";
    };
    // The limit lies somewhere between 10 and 64 levels; a recursive parser could run out of stack
    // on the 200000 below.
    EXPECT_TRUE(AESLines::readKeys(withMember(10)).has_value());
    EXPECT_FALSE(AESLines::readKeys(withMember(64)).has_value());
    EXPECT_FALSE(AESLines::readKeys(withMember(200000)).has_value());
}
