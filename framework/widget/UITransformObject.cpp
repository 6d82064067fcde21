/*
 * Morphs src towards dest with a routine that start launches and that applies an interpolated pose
 * each frame. Both poses are sampled once when the routine begins, and only the final step looks
 * at dest again. start and Dispose share the handle m_coTransform, so a component runs one morph
 * at a time. The callback gets false after each interpolated step and true after the final pose; a
 * morph that is stopped or loses src ends without the true.
 */
#include "framework/widget/UITransformObject.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/routine/Wait.h"
#include "engine/ui/RectTransform.h"
#include "framework/console/Console.h"
#include "framework/routine/RoutineHelper.h"
#include "framework/ui/CanvasHelper.h"

namespace Zelkor {

namespace {

// A transform without a rectangle counts as size zero, so morphing a rectangle towards a plain
// transform shrinks it to 0 by 0.
engine::Vector2 rectSize(const engine::Transform& t) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&t);
    return rect ? rect->rect().size() : engine::Vector2(0.0f, 0.0f);
}

void setRectSize(engine::Transform& t, engine::Vector2 size) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&t)) {
        rect->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
        rect->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
    }
}

}  // namespace

engine::Ref<UITransformObject> UITransformObject::create(engine::Ref<engine::Transform> parent) {
    engine::Ref<engine::SceneObject> object = engine::World::createObject<engine::RectTransform>("UITransformObject");
    engine::Ref<UITransformObject> component = object->addComponent<UITransformObject>();
    component->initialize(parent);
    return component;
}

void UITransformObject::initialize(engine::Ref<engine::Transform> parent) {
    CanvasHelper::setParent(parent, engine::Ref<engine::Transform>(&transform()), false, true, true, true);
}

void UITransformObject::start(engine::Ref<engine::Transform> src, engine::Ref<engine::Transform> dest,
                              float transformTime, bool isDoneDestroy, Callback callback) {
    const engine::Ref<engine::Behaviour> self(this);
    // Comes before the null checks, so a call with a missing object still ends the running morph.
    RoutineHelper::stopRoutine(self, m_coTransform);
    Console::assert_(src.isValid(), "src is null");
    Console::assert_(dest.isValid(), "dest is null");
    if (!src || !dest) return;
    RoutineHelper::startRoutine(self, m_coTransform,
                                coTransform(src, dest, transformTime, isDoneDestroy, std::move(callback)));
}

void UITransformObject::Dispose(bool disposing) {
    UIPanel::Dispose(disposing);
    if (disposing) RoutineHelper::stopRoutine(engine::Ref<engine::Behaviour>(this), m_coTransform);
}

engine::Routine UITransformObject::coTransform(engine::Ref<engine::Transform> src, engine::Ref<engine::Transform> dest,
                                               float transformTime, bool isDoneDestroy, Callback callback) {
    const engine::Vector3 srcPosition = src->position(), destPosition = dest->position();
    const engine::Vector3 srcScale = src->localScale(), destScale = dest->localScale();
    const engine::Quaternion srcRotation = src->localRotation(), destRotation = dest->localRotation();
    const engine::Vector2 srcSize = rectSize(*src), destSize = rectSize(*dest);
    float elapsed = 0.0f;
    // With transformTime 1 and steps of 0.25 the poses use t = 0, 0.25, 0.5 and 0.75; then the
    // loop ends and the code below sets the end pose. A time of 0 or less skips the loop, so the
    // division never sees zero.
    while (elapsed < transformTime) {
        // Fetched again on each pass, because src may be destroyed while the routine waits for the
        // next frame.
        engine::Transform* s = src.get();
        if (!s) co_return;  // the object being morphed is gone
        const float t = std::min(1.0f, elapsed / transformTime);
        s->setPosition(engine::Vector3::lerp(srcPosition, destPosition, t));
        s->setLocalScale(engine::Vector3::lerp(srcScale, destScale, t));
        s->setLocalRotation(engine::Quaternion::lerp(srcRotation, destRotation, t));
        setRectSize(*s, engine::Vector2::lerp(srcSize, destSize, t));
        elapsed += engine::Time::smoothDeltaTime();
        if (callback) callback(false);
        co_await engine::nextFrame();
    }
    engine::Transform* s = src.get();
    if (!s) co_return;
    // The destination as it is now, not as it was at the start.
    if (const engine::Transform* d = dest.get()) {
        setRectSize(*s, rectSize(*d));
        s->setPosition(d->position());
        s->setLocalScale(d->localScale());
        s->setLocalRotation(d->localRotation());
    } else {
        // dest was destroyed during the morph, so its pose sampled at the start is used.
        setRectSize(*s, destSize);
        s->setPosition(destPosition);
        s->setLocalScale(destScale);
        s->setLocalRotation(destRotation);
    }
    if (callback) callback(true);
    // Destroys the object carrying this component, which need not be src, and only after the
    // callback has run.
    if (isDoneDestroy) engine::World::destroy(engine::Ref<engine::SceneObject>(&sceneObject()));
}

}  // namespace Zelkor
