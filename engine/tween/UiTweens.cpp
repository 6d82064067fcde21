/*
 * Turns each shortcut into a getter and a setter over one component property and hands them to
 * Tweens::to, which makes and registers the tween. The calls here change no value themselves: the
 * setter gets each blended value as the tween advances. As the target is the component,
 * Tweens::kill on a rectangle ends its position and size tweens together.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The lambdas hold the raw component: a tween reads and writes its value only after checking
// that its target is alive.

Tween UiTweens::fade(CanvasGroup& group, float endAlpha, float duration) {
    CanvasGroup* g = &group;
    return Tweens::to(
        TweenTarget::of(group), [g] { return g->alpha(); }, [g](float a) { g->setAlpha(a); }, endAlpha,
        duration);
}

Tween UiTweens::color(Graphic& graphic, Color end, float duration) {
    Graphic* g = &graphic;
    return Tweens::to(
        TweenTarget::of(graphic), [g] { return g->color(); }, [g](Color c) { g->setColor(c); }, end,
        duration);
}

Tween UiTweens::fade(Graphic& graphic, float endAlpha, float duration) {
    // The setter rereads the colour at each step, so red, green and blue set by other code
    // meanwhile survive. Fading from 1 to 0, an eased progress of 0.25 writes alpha 0.75.
    Graphic* g = &graphic;
    return Tweens::to(
        TweenTarget::of(graphic), [g] { return g->color().a; },
        [g](float a) { g->setColor(g->color().withAlpha(a)); }, endAlpha, duration);
}

Tween UiTweens::anchorPos(RectTransform& rect, Vector2 end, float duration) {
    RectTransform* r = &rect;
    return Tweens::to(
        TweenTarget::of(rect), [r] { return r->anchoredPosition(); },
        [r](Vector2 p) { r->setAnchoredPosition(p); }, end, duration);
}

Tween UiTweens::anchorPosX(RectTransform& rect, float endX, float duration) {
    RectTransform* r = &rect;
    return Tweens::to(
        TweenTarget::of(rect), [r] { return r->anchoredPosition().x; },
        [r](float x) {
            // y is read at write time, not captured at the start, so an anchorPosY() tween can run
            // on the same rectangle.
            r->setAnchoredPosition({x, r->anchoredPosition().y});
        },
        endX, duration);
}

Tween UiTweens::anchorPosY(RectTransform& rect, float endY, float duration) {
    RectTransform* r = &rect;
    return Tweens::to(
        TweenTarget::of(rect), [r] { return r->anchoredPosition().y; },
        [r](float y) {
            r->setAnchoredPosition({r->anchoredPosition().x, y});
        },
        endY, duration);
}

Tween UiTweens::sizeDelta(RectTransform& rect, Vector2 end, float duration) {
    RectTransform* r = &rect;
    return Tweens::to(
        TweenTarget::of(rect), [r] { return r->sizeDelta(); }, [r](Vector2 v) { r->setSizeDelta(v); }, end,
        duration);
}

}  // namespace engine
