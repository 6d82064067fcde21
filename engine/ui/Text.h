#pragma once
// A graphic showing a string with the deterministic TextGenerator model. As a layout element it
// prefers the width of its widest unwrapped line and the height of its lines wrapped at its
// current rectangle width.

#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return m_text; }
    virtual void setText(std::string text) { m_text = std::move(text); }
    // Font size in canvas units; 14 by default; negative sizes are stored as 0.
    int32_t fontSize() const { return m_fontSize; }
    void setFontSize(int32_t size) { m_fontSize = size < 0 ? 0 : size; }
    FontStyle fontStyle() const { return m_fontStyle; }
    void setFontStyle(FontStyle style) { m_fontStyle = style; }
    TextAnchor alignment() const { return m_alignment; }
    void setAlignment(TextAnchor a) { m_alignment = a; }
    // Factor on the line height; 1 by default.
    float lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(float spacing) { m_lineSpacing = spacing; }
    bool supportRichText() const { return m_richText; }
    void setSupportRichText(bool on) { m_richText = on; }
    HorizontalWrapMode horizontalOverflow() const { return m_horizontalOverflow; }
    void setHorizontalOverflow(HorizontalWrapMode mode) { m_horizontalOverflow = mode; }
    VerticalWrapMode verticalOverflow() const { return m_verticalOverflow; }
    void setVerticalOverflow(VerticalWrapMode mode) { m_verticalOverflow = mode; }

    // The generator settings of this text for a rectangle of the given size.
    TextGenerationSettings generationSettings(Vector2 extents) const;
    // Visible lines in the current rectangle (vertical truncation applied).
    std::vector<std::string> lines() const;

    float minWidth() const override { return 0.0f; }
    float preferredWidth() const override;
    float minHeight() const override { return 0.0f; }
    float preferredHeight() const override;

private:
    Vector2 extents() const;

    std::string m_text;
    int32_t m_fontSize = 14;
    FontStyle m_fontStyle = FontStyle::Normal;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    float m_lineSpacing = 1.0f;
    bool m_richText = true;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
};

}  // namespace engine
