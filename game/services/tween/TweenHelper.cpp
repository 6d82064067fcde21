// Tween shortcuts for UI motion.
#include "game/services/tween/TweenHelper.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "framework/console/Console.h"

namespace tidewake {

namespace {

// The common tail of the three tween kinds: it sets ease and clock, then moves each callback into
// the tween. An empty callback is not registered, so the default nullptr arguments add no handler.
engine::Tween finish(engine::Tween tween, bool isUnscaledTime, engine::Ease ease,
                     TweenHelper::Callback startCallback, TweenHelper::Callback endCallback) {
    tween.setEase(ease).setUnscaledTime(isUnscaledTime);
    if (startCallback) tween.onStart(std::move(startCallback));
    if (endCallback) tween.onComplete(std::move(endCallback));
    return tween;
}

}  // namespace

engine::Tween TweenHelper::fadeCanvasGroup(engine::Ref<engine::CanvasGroup> canvasGroup, float start, float end,
                                           float duration, bool isUnscaledTime, engine::Ease ease,
                                           Callback startCallback, Callback endCallback) {
    Zelkor::Console::assert_(canvasGroup.isValid(), "canvasGroup is null");
    engine::CanvasGroup* group = canvasGroup.get();
    // Without a group the caller gets a default-constructed Tween, and neither callback is
    // registered or run.
    if (!group) return {};
    // The old tween has to go before the start value is written; otherwise it could overwrite the
    // alpha on its next step and two tweens would drive one group.
    engine::Tweens::kill(*group);
    // The fade below is given only the end value, so the start must already be on the group: for 0
    // to 1, alpha is set to 0 here and the tween climbs from there.
    group->setAlpha(start);
    return finish(engine::UiTweens::fade(*group, end, duration), isUnscaledTime, ease,
                  std::move(startCallback), std::move(endCallback));
}

engine::Tween TweenHelper::fadeCanvasGroup(engine::Ref<engine::SceneObject> target, float start, float end,
                                           float duration, bool isUnscaledTime, engine::Ease ease,
                                           Callback startCallback, Callback endCallback) {
    Zelkor::Console::assert_(target.isValid(), "target is null");
    engine::SceneObject* object = target.get();
    if (!object) return {};
    engine::Ref<engine::CanvasGroup> group = object->getComponent<engine::CanvasGroup>();
    // A group added here gets its alpha from the overload called below, so its initial alpha does
    // not matter.
    if (!group) group = object->addComponent<engine::CanvasGroup>();
    return fadeCanvasGroup(group, start, end, duration, isUnscaledTime, ease, std::move(startCallback),
                           std::move(endCallback));
}

engine::Tween TweenHelper::moveRectTransform(engine::Ref<engine::RectTransform> rect, engine::Vector2 start,
                                             engine::Vector2 end, float duration, bool isUnscaledTime,
                                             engine::Ease ease, Callback startCallback, Callback endCallback) {
    Zelkor::Console::assert_(rect.isValid(), "rect is null");
    engine::RectTransform* r = rect.get();
    if (!r) return {};
    engine::Tweens::kill(*r);
    // Set after the kill and before the tween, which takes only the end position and so moves from
    // wherever the rectangle stands.
    r->setAnchoredPosition(start);
    return finish(engine::UiTweens::anchorPos(*r, end, duration), isUnscaledTime, ease,
                  std::move(startCallback), std::move(endCallback));
}

engine::Tween TweenHelper::moveRectTransform(engine::Ref<engine::SceneObject> target, engine::Vector2 start,
                                             engine::Vector2 end, float duration, bool isUnscaledTime,
                                             engine::Ease ease, Callback startCallback, Callback endCallback) {
    Zelkor::Console::assert_(target.isValid(), "target is null");
    engine::SceneObject* object = target.get();
    // A missing object, or one without a rectangle, passes an empty reference on, and the other
    // overload answers with an empty tween. Unlike the canvas group, no component is added here.
    return moveRectTransform(object ? object->getComponent<engine::RectTransform>() : engine::Ref<engine::RectTransform>(),
                             start, end, duration, isUnscaledTime, ease, std::move(startCallback),
                             std::move(endCallback));
}

engine::Tween TweenHelper::fadeTextColor(engine::Ref<engine::Text> text, engine::Color start, engine::Color end,
                                         float duration, bool isUnscaledTime, engine::Ease ease,
                                         Callback startCallback, Callback endCallback) {
    Zelkor::Console::assert_(text.isValid(), "text is null");
    engine::Text* t = text.get();
    if (!t) return {};
    engine::Tweens::kill(*t);
    // The whole colour is replaced, alpha included, so a start and end that differ only in alpha
    // fade the text without changing its hue.
    t->setColor(start);
    return finish(engine::UiTweens::color(*t, end, duration), isUnscaledTime, ease,
                  std::move(startCallback), std::move(endCallback));
}

}  // namespace tidewake
