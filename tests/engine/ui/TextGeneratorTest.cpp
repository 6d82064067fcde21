#include "engine/ui/TextGenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiScene.h"

using engine::TextGenerationSettings;
using engine::TextGenerator;

namespace {

TextGenerationSettings settings(int size, float width = 0.0f) {
    TextGenerationSettings s;
    s.fontSize = size;
    s.generationExtents = {width, 1000.0f};
    return s;
}

TEST(TextGeneratorTest, PreferredWidthFollowsTheGlyphModel) {
    struct Case {
        const char* text;
        int fontSize;
        float width;
    };
    const Case cases[] = {
        {"", 20, 0},
        {"abc", 20, 30},                                   // ASCII: half the font size each
        {"a b", 20, 30},                                   // a space is a narrow glyph
        {"\xE9\xAD\x9A", 20, 20},                          // 魚: a wide glyph is the font size
        {"Lv 10\xE7\xBA\xA7", 10, 35},                     // mixed: 5 narrow + 1 wide
        {"ab\ncdef", 20, 40},                              // the widest line counts
        {"<b>gold</b> <color=#ff0000>9</color>", 20, 60},  // tags are not drawn
        {"<x>", 20, 30},                                   // an unknown tag is text
        {"e\xCC\x81", 20, 10},                             // a combining mark has no width
        {"\xFF", 20, 20},  // a malformed byte shows as one wide replacement glyph
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TextGenerator::getPreferredWidth(c.text, settings(c.fontSize)), c.width) << c.text;
    TextGenerationSettings plain = settings(20);
    plain.richText = false;
    EXPECT_FLOAT_EQ(TextGenerator::getPreferredWidth("<b>a</b>", plain), 80);
}

TEST(TextGeneratorTest, WrapsAtWordsWideGlyphsAndInsideLongWords) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"hello world", 100, {"hello", "world"}},  // glyphs of 10: "hello " would pass 100 with "world"
        {"hello world", 110, {"hello world"}},
        {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},  // a word wider than the line breaks inside
        {"\xE9\xAD\x9A\xE9\xAD\x9A\xE9\xAD\x9A", 40, {"\xE9\xAD\x9A\xE9\xAD\x9A", "\xE9\xAD\x9A"}},
        {"a\n\nb", 100, {"a", "", "b"}},
        {"a b", 0, {"a b"}},  // no width: no wrapping
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextGenerator::lines(c.text, settings(20, c.width)), c.lines) << c.text;
}

TEST(TextGeneratorTest, PreferredHeightIsLinesTimesLineHeight) {
    TextGenerationSettings s = settings(20, 100);
    EXPECT_FLOAT_EQ(TextGenerator::lineHeight(s), 24);
    EXPECT_FLOAT_EQ(TextGenerator::getPreferredHeight("hello world", s), 48);
    s.lineSpacing = 1.5f;
    EXPECT_FLOAT_EQ(TextGenerator::getPreferredHeight("hello world", s), 72);
    s.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    EXPECT_FLOAT_EQ(TextGenerator::getPreferredHeight("hello world", s), 36);
    EXPECT_FLOAT_EQ(TextGenerator::getPreferredHeight("", s), 0);
}

class TextComponentTest : public ui_test::UiTest {};

TEST_F(TextComponentTest, UsesItsRectangleAndTruncatesLinesThatDoNotFit) {
    ui_test::Ref<engine::Text> text = ui_test::makeRect("label", ui_test::makeCanvas(), {540, 960}, {100, 50})
                                          ->addComponent<engine::Text>();
    text->setFontSize(20);
    text->setText("one two three");
    EXPECT_FLOAT_EQ(text->preferredWidth(), 130);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 48);  // "one two" / "three"
    EXPECT_EQ(text->lines(), (std::vector<std::string>{"one two", "three"}));
    ui_test::rectOf(ui_test::Ref<ui_test::SceneObject>(&text->sceneObject())).setSizeDelta({100, 30});
    EXPECT_EQ(text->lines(), (std::vector<std::string>{"one two"}));
}

}  // namespace
