/*
 * Derives the label strip and text style from the screen size at each call, so they follow a
 * resize. One rect passed through successive drawLabel calls stacks the labels.
 */
#include "framework/display/BaseDisplay.h"

#include "engine/render/GUI.h"
#include "engine/ui/Screen.h"

namespace Zelkor {

namespace {
// Integer division rounds down: a height of 1080 gives 2160 / 100 = 21.
int32_t labelHeight() { return (engine::Screen::height() * 2) / 100; }
}  // namespace

engine::Rect BaseDisplay::getRect() {
    return {m_position.x, m_position.y, static_cast<float>(engine::Screen::width()),
            static_cast<float>(labelHeight())};
}

engine::GUIStyle BaseDisplay::getStyle() {
    engine::GUIStyle style;
    style.alignment = engine::GUIStyle::Anchor::UpperLeft;
    style.fontSize = labelHeight();
    style.textColor = m_color;
    return style;
}

void BaseDisplay::drawLabel(engine::Rect& rect, std::string_view text, const engine::GUIStyle& style) {
    engine::GUI::label(rect, text, style);
    // GUI rectangles grow downwards from the top left.
    rect.y += 15.0f;
}

}  // namespace Zelkor
