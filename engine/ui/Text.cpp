/*
 * Feeds the component's settings and current rectangle to TextGenerator, anew on each call. Only
 * lines() applies vertical truncation; the preferred sizes leave it out.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 Text::extents() const {
    const RectTransform* rt = rectTransform();
    // Without a rectangle the extents are zero: nothing wraps, and truncation leaves no line.
    return rt ? rt->rect().size() : Vector2{};
}

TextGenerationSettings Text::generationSettings(Vector2 ext) const {
    TextGenerationSettings s;
    s.fontSize = m_fontSize;
    s.lineSpacing = m_lineSpacing;
    s.richText = m_richText;
    s.horizontalOverflow = m_horizontalOverflow;
    s.verticalOverflow = m_verticalOverflow;
    s.generationExtents = ext;
    return s;
}

std::vector<std::string> Text::lines() const {
    const TextGenerationSettings s = generationSettings(extents());
    std::vector<std::string> out = TextGenerator::lines(m_text, s);
    const float lineHeight = TextGenerator::lineHeight(s);
    if (s.verticalOverflow == VerticalWrapMode::Truncate && lineHeight > 0.0f) {
        // Only whole lines that fit the height are shown.
        const float fit = std::floor(s.generationExtents.y / lineHeight + 1e-4f);
        // At font size 14 and spacing 1 a line is 16.8 high, so height 40 keeps 2 lines. The small
        // addend above stops rounding from losing a line that fits exactly, and the cap keeps the
        // conversion to an integer in range.
        const std::size_t keep = fit <= 0.0f ? 0 : static_cast<std::size_t>(std::fmin(fit, 1e6f));
        if (out.size() > keep) out.resize(keep);
    }
    return out;
}

float Text::preferredWidth() const {
    return TextGenerator::getPreferredWidth(m_text, generationSettings(extents()));
}

float Text::preferredHeight() const {
    return TextGenerator::getPreferredHeight(m_text, generationSettings(extents()));
}

}  // namespace engine
