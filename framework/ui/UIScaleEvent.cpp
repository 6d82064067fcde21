/*
 * Animates an object's local scale in two legs of unscaled time: from a first scale to a zoom-in
 * scale, then to a zoom-out scale, after which the event ends and its callback runs. run() asks
 * the getters for the three scales and stores them, and the two states work from the stored
 * values. The open and close variants differ from the plain event only in what their getters
 * return.
 */
#include "framework/ui/UIScaleEvent.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/console/Console.h"
#include "framework/console/ArgReader.h"

namespace Zelkor {

namespace {
float floatAt(const Args& args, std::size_t i) {
    return i < args.size() ? argOr<float>(args, i, 0.0f) : 0.0f;
}
engine::Vector3 scaleOf(const engine::SceneObject& o) { return o.transform().localScale(); }
}  // namespace

void UIScaleEvent::initialize(const Args& args) {
    // The scale event shares the alpha event's wording.
    Console::assert_(args.size() == 3, "invalid alpha event args length {0}",
                     static_cast<int64_t>(args.size()));
    UIEvent::initialize(args);
    m_zoomInTime = floatAt(args, 0);
    m_zoomOutTime = floatAt(args, 1);
    // A missing scale counts as 1, where a missing time counts as 0.
    m_zoomInScale = args.size() > 2 ? floatAt(args, 2) : 1.0f;
}

void UIScaleEvent::initState() {
    addStateCase(static_cast<int32_t>(eState::ZoomIn),
                 StateFunctionCase(
                     [this](const Args&) {
                         // Written on entry, so the object already has its first scale before the
                         // first update.
                         m_eventObject->transform().setLocalScale(m_firstLocalScale);
                         m_updater.initialize(m_firstLocalScale, m_zoomInLocalScale, m_zoomInTime);
                     },
                     [this] {
                         m_updater.update(engine::Time::unscaledDeltaTime(),
                                          [this](bool done, engine::Vector3 v) {
                                              m_eventObject->transform().setLocalScale(v);
                                              // Both legs use the one m_updater, so the second is
                                              // set up only when the first reports done.
                                              if (done) setStateCase(static_cast<int32_t>(eState::ZoomOut));
                                          });
                     },
                     nullptr));
    addStateCase(static_cast<int32_t>(eState::ZoomOut),
                 StateFunctionCase(
                     [this](const Args&) {
                         // Starts from the scale that the last zoom-in step wrote, so the legs
                         // join without a jump.
                         m_updater.initialize(m_eventObject->transform().localScale(), m_zoomOutLocalScale,
                                              m_zoomOutTime);
                     },
                     [this] {
                         m_updater.update(engine::Time::unscaledDeltaTime(),
                                          [this](bool done, engine::Vector3 v) {
                                              m_eventObject->transform().setLocalScale(v);
                                              if (done) end();
                                          });
                     },
                     nullptr));
}

void UIScaleEvent::run(engine::Ref<engine::SceneObject> eventObject, Callback callback) {
    UIEvent::run(eventObject, std::move(callback));
    engine::SceneObject* object = eventObject.get();
    if (!object) return;
    m_eventObject = eventObject;
    // All three are read before ZoomIn is entered, because entering it overwrites the object's
    // scale; read later, an opening object would find the zero it starts from and not its own
    // size.
    m_firstLocalScale = getFirstScale(*object);
    m_zoomInLocalScale = getZoomInScale(*object);
    m_zoomOutLocalScale = getZoomOutScale(*object);
    setStateCase(static_cast<int32_t>(eState::ZoomIn));
}

// In the plain event all three are the object's own scale, so it keeps its size while the times
// run.
engine::Vector3 UIScaleEvent::getFirstScale(const engine::SceneObject& o) const { return scaleOf(o); }
engine::Vector3 UIScaleEvent::getZoomInScale(const engine::SceneObject& o) const { return scaleOf(o); }
engine::Vector3 UIScaleEvent::getZoomOutScale(const engine::SceneObject& o) const { return scaleOf(o); }

// Opening grows from nothing: with own scale 1 and a zoom-in factor of 1.2 the scale goes 0, 1.2,
// 1.
engine::Vector3 UIOpenScaleEvent::getFirstScale(const engine::SceneObject&) const {
    return engine::Vector3::zero();
}
engine::Vector3 UIOpenScaleEvent::getZoomInScale(const engine::SceneObject& o) const {
    return scaleOf(o) * zoomInScale();
}
engine::Vector3 UIOpenScaleEvent::getZoomOutScale(const engine::SceneObject& o) const { return scaleOf(o); }

// Closing is the reverse: the same numbers give 1, 1.2, 0.
engine::Vector3 UICloseScaleEvent::getFirstScale(const engine::SceneObject& o) const { return scaleOf(o); }
engine::Vector3 UICloseScaleEvent::getZoomInScale(const engine::SceneObject& o) const {
    return scaleOf(o) * zoomInScale();
}
engine::Vector3 UICloseScaleEvent::getZoomOutScale(const engine::SceneObject&) const {
    return engine::Vector3::zero();
}

}  // namespace Zelkor
