#pragma once
// Deterministic text layout for a headless engine, with a fixed glyph-width model instead of a
// font:
//   - advance of a code point below U+1100 (ASCII, Latin, Greek, Cyrillic, ...): 0.5 x font size;
//     a tab: 2 x font size; combining marks (U+0300..U+036F) and other control characters: 0;
//   - advance of a code point from U+1100 up (CJK, kana, Hangul, full-width forms, emoji): 1.0 x
//     font size;
//   - line height: 1.2 x font size x line spacing; a text of n lines is n line heights high
//     (an empty text has no line: 0 x 0).
// Lines break at "\n"; with wrapping, also before a word that would pass the rectangle's width
// (spaces where a line breaks are dropped), before or after any wide character, and inside a
// word that is wider than a whole line. A width of 0 or less does not wrap. Rich-text tags
// (b, i, color, size, material and their closing tags) are not drawn when rich text is on.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector2.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextGenerationSettings {
    int32_t fontSize = 14;
    float lineSpacing = 1.0f;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // The rectangle laid out in (width, height), canvas units.
    Vector2 generationExtents;
};

class TextGenerator {
public:
    // Advance of one code point at a font size.
    static float glyphAdvance(char32_t codePoint, int32_t fontSize);
    // Height of one line.
    static float lineHeight(const TextGenerationSettings& settings);
    // The lines as laid out in the extents (tags removed when rich text is on).
    static std::vector<std::string> lines(std::string_view text, const TextGenerationSettings& settings);
    // Width of the widest line without wrapping.
    static float getPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    // Height of the lines when wrapped at the extents' width (vertical overflow not applied).
    static float getPreferredHeight(std::string_view text, const TextGenerationSettings& settings);
    // Width of one line of visible text.
    static float lineWidth(std::string_view line, int32_t fontSize);
    // The text without its rich-text tags.
    static std::string stripRichText(std::string_view text);
};

}  // namespace engine
