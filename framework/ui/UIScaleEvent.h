#pragma once
// Pops an object by its local scale: from a first scale to a zoom-in scale over the zoom-in
// time, then to a zoom-out scale over the zoom-out time, on unscaled time; then the callback.
// Arguments: {zoom-in time, zoom-out time, zoom-in factor}. The base keeps the scale as it is;
// UIOpenScaleEvent and UICloseScaleEvent pop a window open or closed.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Vector3.h"
#include "framework/mover/UpdateLerpVector3.h"
#include "framework/ui/UIEvent.h"

namespace Zelkor {

class UIScaleEvent : public UIEvent {
public:
    enum class eState : int32_t { ZoomIn = 0, ZoomOut = 1 };

    void initialize(const Args& args) override;
    // Takes the three target scales from the object's scale now and enters ZoomIn. Without an
    // object nothing moves (the event stays marked running and its callback does not run).
    void run(engine::Ref<engine::SceneObject> eventObject, Callback callback) override;

    // Target scales from the object's current local scale.
    virtual engine::Vector3 getFirstScale(const engine::SceneObject& eventObject) const;
    virtual engine::Vector3 getZoomInScale(const engine::SceneObject& eventObject) const;
    virtual engine::Vector3 getZoomOutScale(const engine::SceneObject& eventObject) const;

protected:
    void initState() override;
    float zoomInScale() const { return m_zoomInScale; }

private:
    float m_zoomInTime = 0.0f;
    float m_zoomOutTime = 0.0f;
    float m_zoomInScale = 1.0f;
    engine::Ref<engine::SceneObject> m_eventObject;
    engine::Vector3 m_firstLocalScale;
    engine::Vector3 m_zoomInLocalScale;
    engine::Vector3 m_zoomOutLocalScale;
    UpdateLerpVector3 m_updater;
};

// Opens: from nothing to the scale times the factor, back to the scale.
class UIOpenScaleEvent : public UIScaleEvent {
public:
    engine::Vector3 getFirstScale(const engine::SceneObject& eventObject) const override;
    engine::Vector3 getZoomInScale(const engine::SceneObject& eventObject) const override;
    engine::Vector3 getZoomOutScale(const engine::SceneObject& eventObject) const override;
};

// Closes: from the scale to the scale times the factor, then to nothing.
class UICloseScaleEvent : public UIScaleEvent {
public:
    engine::Vector3 getFirstScale(const engine::SceneObject& eventObject) const override;
    engine::Vector3 getZoomInScale(const engine::SceneObject& eventObject) const override;
    engine::Vector3 getZoomOutScale(const engine::SceneObject& eventObject) const override;
};

}  // namespace Zelkor
