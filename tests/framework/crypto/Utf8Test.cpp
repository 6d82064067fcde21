#include "framework/crypto/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using Zelkor::Utf8;

TEST(Utf8, ValidatesWellFormedSequencesOnly) {
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"plain ascii\t1", true},
        {"\xC2\xA9 \xE9\xB1\xBC \xF0\x9F\x90\x9F \xF4\x8F\xBF\xBF", true},  // © 鱼 🐟 U+10FFFF
        {"\xC0\xAF", false},                                                // overlong '/'
        {"\xE0\x80\xAF", false},                                            // overlong
        {"\xED\xA0\x80", false},                                            // surrogate U+D800
        {"\xF4\x90\x80\x80", false},                                        // past U+10FFFF
        {"\xF5\x80\x80\x80", false},
        {"\xE9\xB1", false},  // cut short at the end
        {"\x80", false},      // lone continuation byte
        {"\xFF", false},
    };
    for (const auto& [bytes, valid] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        EXPECT_EQ(Utf8::isValid(bytes), valid);
    }
}

TEST(Utf8, SanitizeReplacesEachMaximalInvalidSubpart) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    EXPECT_EQ(Utf8::sanitize("a\xE9\xB1\xBC"), "a\xE9\xB1\xBC");
    EXPECT_EQ(Utf8::sanitize("a\xE9\xB1z"), "a" + r + "z");  // one truncated sequence
    EXPECT_EQ(Utf8::sanitize("\xE0\x80\xAF"), r + r + r);    // bad second byte: each alone
    EXPECT_EQ(Utf8::sanitize("\xF0\x9F\x90"), r);            // cut short at the end
    EXPECT_EQ(Utf8::sanitize("\xFF\xFEok"), r + r + "ok");
    EXPECT_TRUE(Utf8::isValid(Utf8::sanitize("\xC0\xAF\xED\xA0\x80\xF4\x90")));
}
