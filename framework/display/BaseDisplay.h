#pragma once
// Base of on-screen debug labels drawn in the immediate-mode GUI pass: a strip across the
// screen at m_position, 2 % of the screen high, with text of that size in m_color.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/GUIStyle.h"

namespace Zelkor {

class BaseDisplay : public engine::Behaviour {
public:
    // At m_position, the screen's width wide and (screen height * 2) / 100 pixels high.
    virtual engine::Rect getRect();
    // Upper-left text of font size (screen height * 2) / 100 in m_color.
    virtual engine::GUIStyle getStyle();
    // Draws the label in rect, then moves rect down by 15 pixels so the next label stacks below.
    void drawLabel(engine::Rect& rect, std::string_view text, const engine::GUIStyle& style);

    engine::Vector2 m_position{0.0f, 0.0f};
    engine::Color m_color = engine::Color::white();
    // Carried for subclasses; the base does not read it.
    float m_padding = 20.0f;
};

}  // namespace Zelkor
