/*
 * Tests conversion between UTF-8, UTF-16 and single code points, and the handling of malformed
 * bytes. Conversion doesn't fail: whatever can't be decoded becomes U+FFFD, so the output is well
 * formed. Validation and counting leave the text as it is.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

using namespace engine::text;

namespace {

TEST(Utf8, CountsUtf16UnitsAndChecksValidity) {
    struct Case {
        const char* text;
        size_t units;
        bool valid;
    };
    // Four-byte characters count as two units, and in the malformed samples each bad byte counts
    // as one. "a\x80z" is therefore 3 units long.
    const Case cases[] = {
        {"", 0, true},
        {"abc", 3, true},
        {"\xC3\xA9", 1, true},                  // é
        {"\xE4\xB8\xAD\xE6\x96\x87", 2, true},  // 中文
        {"\xF0\x9F\x98\x80", 2, true},          // an emoji: a surrogate pair
        {"\xFF", 1, false},
        {"\xC0\x80", 2, false},          // overlong
        {"\xED\xA0\x80", 3, false},      // a surrogate
        {"\xF4\x90\x80\x80", 4, false},  // past U+10FFFF
        {"\xE4\xB8", 2, false},          // cut short
        {"a\x80z", 3, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf16Length(c.text), c.units) << c.text;
        EXPECT_EQ(isValidUtf8(c.text), c.valid) << c.text;
    }
}

TEST(Utf8, AppendEncodesAndReplacesInvalidCodePoints) {
    std::string out;
    // The first four code points need one, two, three and four bytes. The last two, a surrogate
    // and a value past the Unicode limit, have no valid encoding.
    for (const char32_t cp :
         {U'a', U'\u00E9', U'\u4E2D', U'\U0001F600', char32_t{0xD800}, char32_t{0x110000}}) {
        appendUtf8(out, cp);
    }
    EXPECT_EQ(out, "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_TRUE(isValidUtf8(out));
}

}  // namespace

TEST(Utf8, SanitizeReplacesEachMaximalInvalidSubpart) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    EXPECT_EQ(engine::text::sanitizeUtf8("a\xE9\xB1\xBC"), "a\xE9\xB1\xBC");
    // E9 B1 is a proper start of a three-byte character, so both bytes become one replacement. The
    // z that interrupts it is kept.
    EXPECT_EQ(engine::text::sanitizeUtf8("a\xE9\xB1z"), "a" + r + "z");  // one truncated sequence
    // After E0 the second byte must be A0 to BF, so 80 can't continue it and no two bytes here
    // belong together.
    EXPECT_EQ(engine::text::sanitizeUtf8("\xE0\x80\xAF"), r + r + r);    // bad second byte: each alone
    EXPECT_EQ(engine::text::sanitizeUtf8("\xF0\x9F\x90"), r);            // cut short at the end
    EXPECT_EQ(engine::text::sanitizeUtf8("\xFF\xFEok"), r + r + "ok");
    // The literals are split because a hex escape takes as many hex digits as follow, and c, d and
    // e would be read as part of it.
    EXPECT_EQ(engine::text::sanitizeUtf8("ab\xFF" "cd\xE9\xB1\xBC" "e"), "ab" + r + "cd\xE9\xB1\xBC" "e");  // runs around a bad byte
    EXPECT_TRUE(engine::text::isValidUtf8(engine::text::sanitizeUtf8("\xC0\xAF\xED\xA0\x80\xF4\x90")));
}

TEST(Utf8, Utf16RoundTripsAndReplacesWhatIsMalformed) {
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x90\x9F";  // a, e-acute, a CJK sign, a fish
    const std::u16string units = engine::text::toUtf16(text);
    EXPECT_EQ(units.size(), engine::text::utf16Length(text));
    // The fish is U+1F41F. Less 0x10000 that is 0xF41F, whose upper bits 0x3D give D83D and whose
    // lower ten bits 0x1F give DC1F.
    EXPECT_EQ(units, (std::u16string{u'a', 0x00E9, 0x4E2D, 0xD83D, 0xDC1F}));
    EXPECT_EQ(engine::text::fromUtf16(units), text);
    EXPECT_EQ(engine::text::toUtf16("x\xFFy"), (std::u16string{u'x', 0xFFFD, u'y'}));
    // A high surrogate without its low half is replaced alone, and the unit after it is still
    // read.
    EXPECT_EQ(engine::text::fromUtf16(std::u16string{0xD83D, u'z'}), "\xEF\xBF\xBDz");
}
