#pragma once
// How an immediate-mode label is drawn: font size, where the text sits in its rectangle, and
// the text colour.

#include <cstdint>

#include "engine/core/math/Color.h"

namespace engine {

struct GUIStyle {
    // Where the text is placed in its rectangle.
    enum class Anchor : int32_t {
        UpperLeft = 0,
        UpperCenter = 1,
        UpperRight = 2,
        MiddleLeft = 3,
        MiddleCenter = 4,
        MiddleRight = 5,
        LowerLeft = 6,
        LowerCenter = 7,
        LowerRight = 8,
    };

    int32_t fontSize = 0;  // 0: the default font size
    Anchor alignment = Anchor::UpperLeft;
    Color textColor = Color::white();
    bool wordWrap = false;
};

}  // namespace engine
