#pragma once
// Immediate-mode drawing in the onGui calls of the render phase. Headless nothing is drawn:
// each label is recorded for the frame (rectangle, text, style, tint), and the records of a
// frame replace the previous frame's. Rectangles are in screen pixels with the origin at the
// top left, as the immediate-mode layer measures them.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/render/GUIStyle.h"

namespace engine {

struct GUILabel {
    Rect rect;
    std::string text;
    GUIStyle style;
    Color tint;  // GUI::color() when drawn
};

class GUI {
public:
    // Draws a text label. Outside the render phase of a frame it logs an error and draws
    // nothing.
    static void label(Rect rect, std::string_view text, const GUIStyle& style);
    static void label(Rect rect, std::string_view text);
    // Tint of what is drawn next; white by default.
    static Color color();
    static void setColor(Color c);

    // Labels drawn in the current frame's render phase (or in the last frame, read after it);
    // empty once a frame drew none.
    static std::vector<GUILabel> labels();
    // Forgets the records and the tint.
    static void reset();
};

}  // namespace engine
