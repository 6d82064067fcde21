/*
 * Lays text out without a font. Text passes through lines(), which strips tags, splits at line
 * feeds and hands each paragraph to wrapParagraph; that decodes it into glyphs and fills lines by
 * their advances. The preferred sizes are computed from the same lines, so measuring and layout
 * agree. No state is kept between calls.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// The bytes are a view into the decoded text, which must outlive the glyph.
struct Glyph {
    char32_t codePoint;
    std::string_view bytes;
};

// Decodes UTF-8; each byte of a malformed sequence is one U+FFFD glyph.
std::vector<Glyph> decode(std::string_view text) {
    std::vector<Glyph> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len > 0 && i + len <= text.size();
        for (std::size_t k = 1; ok && k < len; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            ok = (c & 0xC0) == 0x80;
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 =
            // 0xE9.
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            // Only one byte is consumed, so decoding resumes at the very next one. U+FFFD counts
            // as wide and advances a full font size.
            out.push_back({0xFFFD, text.substr(i, 1)});
            ++i;
            continue;
        }
        out.push_back({cp, text.substr(i, len)});
        i += len;
    }
    return out;
}

bool isWide(char32_t cp) { return cp >= 0x1100; }

// Needs at < text.size(). On success length covers both brackets: "<color=red>" gives 11. Names
// must match exactly, and opening and closing tags are not paired.
bool tagAt(std::string_view text, std::size_t at, std::size_t& length) {
    static constexpr std::array<std::string_view, 10> names = {
        "b", "/b", "i", "/i", "color", "/color", "size", "/size", "material", "/material"};
    if (text[at] != '<') return false;
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos) return false;
    std::string_view inner = text.substr(at + 1, close - at - 1);
    const std::size_t eq = inner.find('=');
    const std::string_view name = inner.substr(0, eq);
    const bool known = std::find(names.begin(), names.end(), name) != names.end();
    // Closing tags and b/i take no value; the others need one.
    const bool needsValue = name == "color" || name == "size" || name == "material";
    // Refuses "<b=1>" and "<size>" alike; refused text stays visible.
    if (!known || needsValue != (eq != std::string_view::npos)) return false;
    length = close - at + 1;
    return true;
}

// Breaks one paragraph (no "\n") into lines no wider than maxWidth (when > 0).
void wrapParagraph(std::string_view paragraph, int32_t fontSize, float maxWidth,
                   std::vector<std::string>& out) {
    const std::vector<Glyph> glyphs = decode(paragraph);
    if (maxWidth <= 0.0f) {
        // Kept as it is, trailing spaces included, so they count in the preferred width; wrapped
        // lines lose theirs in flush.
        out.emplace_back(paragraph);
        return;
    }
    std::string line;
    float width = 0.0f;
    // A word: a run of narrow non-space glyphs, or a single wide glyph.
    std::size_t i = 0;
    auto flush = [&] {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out.push_back(line);
        line.clear();
        width = 0.0f;
    };
    while (i < glyphs.size()) {
        if (glyphs[i].codePoint == ' ') {
            const float w = TextGenerator::glyphAdvance(' ', fontSize);
            if (width + w > maxWidth && !line.empty()) {
                flush();  // the space at the break is dropped
            } else {
                line += ' ';
                width += w;
            }
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        if (!isWide(glyphs[i].codePoint))
            while (end < glyphs.size() && glyphs[end].codePoint != ' ' && !isWide(glyphs[end].codePoint))
                ++end;
        float wordWidth = 0.0f;
        for (std::size_t k = i; k < end; ++k)
            wordWidth += TextGenerator::glyphAdvance(glyphs[k].codePoint, fontSize);
        // At font size 10 and width 20, "ab cd" has used 15 after the space; "cd" needs 10 more,
        // so "ab" is flushed and "cd" starts a line. The width > 0 test avoids an empty line
        // before a word that already starts one.
        if (width + wordWidth > maxWidth && width > 0.0f) flush();
        if (wordWidth <= maxWidth) {
            for (std::size_t k = i; k < end; ++k) line += glyphs[k].bytes;
            width += wordWidth;
        } else {
            // Wider than a whole line: break inside the word, at least one glyph per line.
            for (std::size_t k = i; k < end; ++k) {
                const float w = TextGenerator::glyphAdvance(glyphs[k].codePoint, fontSize);
                // At font size 10 and width 12, "abcde" becomes "ab", "cd", "e". A glyph wider
                // than the line still gets placed, because an empty line is not flushed. The last
                // piece stays open for the next word.
                if (width + w > maxWidth && width > 0.0f) flush();
                line += glyphs[k].bytes;
                width += w;
            }
        }
        i = end;
    }
    // Runs even when the line is empty, so an empty paragraph still yields one line and blank
    // lines keep their height.
    flush();
}

}  // namespace

float TextGenerator::glyphAdvance(char32_t cp, int32_t fontSize) {
    const float size = static_cast<float>(std::max(fontSize, 0));
    // Must come before the control character test, which would give a tab 0.
    if (cp == '\t') return 2.0f * size;
    if (cp < 0x20 || cp == 0x7F || (cp >= 0x300 && cp <= 0x36F)) return 0.0f;
    return isWide(cp) ? size : 0.5f * size;
}

float TextGenerator::lineHeight(const TextGenerationSettings& s) {
    return 1.2f * static_cast<float>(std::max(s.fontSize, 0)) * s.lineSpacing;
}

std::string TextGenerator::stripRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = 0;
        if (tagAt(text, i, len)) {
            i += len;
            continue;
        }
        // Copying byte by byte keeps UTF-8 intact, since "<" cannot occur inside a multi-byte
        // sequence.
        out += text[i++];
    }
    return out;
}

std::vector<std::string> TextGenerator::lines(std::string_view text, const TextGenerationSettings& s) {
    std::vector<std::string> out;
    // Only a text empty from the start has no lines; "<b></b>" strips to nothing but still gives
    // one empty line.
    if (text.empty()) return out;
    const std::string visible = s.richText ? stripRichText(text) : std::string(text);
    const float maxWidth = s.horizontalOverflow == HorizontalWrapMode::Wrap ? s.generationExtents.x : 0.0f;
    // A view into visible, which therefore has to stay alive through the loop. A final line feed
    // leaves an empty rest and so adds an empty last line.
    std::string_view rest = visible;
    while (true) {
        const std::size_t nl = rest.find('\n');
        wrapParagraph(rest.substr(0, nl), s.fontSize, maxWidth, out);
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
    return out;
}

float TextGenerator::lineWidth(std::string_view line, int32_t fontSize) {
    float w = 0.0f;
    for (const Glyph& g : decode(line)) w += glyphAdvance(g.codePoint, fontSize);
    return w;
}

float TextGenerator::getPreferredWidth(std::string_view text, const TextGenerationSettings& s) {
    TextGenerationSettings unwrapped = s;
    // Overflow makes lines() use width 0, which turns wrapping off; only line feeds then split the
    // text.
    unwrapped.horizontalOverflow = HorizontalWrapMode::Overflow;
    float widest = 0.0f;
    for (const std::string& line : lines(text, unwrapped))
        widest = std::max(widest, lineWidth(line, s.fontSize));
    return widest;
}

float TextGenerator::getPreferredHeight(std::string_view text, const TextGenerationSettings& s) {
    return static_cast<float>(lines(text, s).size()) * lineHeight(s);
}

}  // namespace engine
