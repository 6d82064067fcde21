#pragma once
// Tween shortcuts of the game's UI: canvas-group fades, rectangle moves and text-colour fades.
// Each kills whatever tween runs on its target (without its end actions), sets the start value
// at once, then tweens to the end value with the ease, on unscaled time when asked, running
// startCallback when the tween starts and endCallback when it completes.

#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tidewake {

class TweenHelper {
public:
    using Callback = std::function<void()>;

    // Alpha of the group from start to end over duration seconds.
    static engine::Tween fadeCanvasGroup(engine::Ref<engine::CanvasGroup> canvasGroup, float start, float end,
                                         float duration, bool isUnscaledTime, engine::Ease ease,
                                         Callback startCallback = nullptr, Callback endCallback = nullptr);
    // The same on the object's canvas group, added when it has none.
    static engine::Tween fadeCanvasGroup(engine::Ref<engine::SceneObject> target, float start, float end,
                                         float duration, bool isUnscaledTime, engine::Ease ease,
                                         Callback startCallback = nullptr, Callback endCallback = nullptr);
    // Anchored position from start to end (canvas units, not snapped).
    static engine::Tween moveRectTransform(engine::Ref<engine::RectTransform> rect, engine::Vector2 start,
                                           engine::Vector2 end, float duration, bool isUnscaledTime,
                                           engine::Ease ease, Callback startCallback = nullptr,
                                           Callback endCallback = nullptr);
    // The same on the object's rectangle.
    static engine::Tween moveRectTransform(engine::Ref<engine::SceneObject> target, engine::Vector2 start,
                                           engine::Vector2 end, float duration, bool isUnscaledTime,
                                           engine::Ease ease, Callback startCallback = nullptr,
                                           Callback endCallback = nullptr);
    // Colour of the text from start to end.
    static engine::Tween fadeTextColor(engine::Ref<engine::Text> text, engine::Color start, engine::Color end,
                                       float duration, bool isUnscaledTime, engine::Ease ease,
                                       Callback startCallback = nullptr, Callback endCallback = nullptr);
};

}  // namespace tidewake
