#pragma once
// Tween shortcuts on UI components. The target a tween is killed by is the component it
// animates: the canvas group, the graphic (image or text) or the rectangle transform. Each reads
// its start value when the tween starts and returns the handle for further options.

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;

class UiTweens {
public:
    // Group alpha to `endAlpha` (0..1) over `duration` seconds.
    static Tween fade(CanvasGroup& group, float endAlpha, float duration);
    // Colour of an image or a text to `end`.
    static Tween color(Graphic& graphic, Color end, float duration);
    // Only the alpha of an image's or a text's colour; red, green and blue stay as they are.
    static Tween fade(Graphic& graphic, float endAlpha, float duration);
    // Anchored position to `end` (canvas units).
    static Tween anchorPos(RectTransform& rect, Vector2 end, float duration);
    // Anchored x to `endX`; y stays as it is at each step.
    static Tween anchorPosX(RectTransform& rect, float endX, float duration);
    // Anchored y to `endY`; x stays as it is at each step.
    static Tween anchorPosY(RectTransform& rect, float endY, float duration);
    // Size delta to `end` (canvas units).
    static Tween sizeDelta(RectTransform& rect, Vector2 end, float duration);
};

}  // namespace engine
