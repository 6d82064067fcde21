#pragma once
// A HUD element that follows a world object: once a frame, after the updates, its anchored
// position is the canvas point where the main camera sees the object.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace tidewake {

class UIWorldPositionTracker : public engine::Behaviour {
public:
    // Authored.
    engine::Ref<engine::Transform> m_worldTransform;
    engine::Ref<engine::Canvas> m_rootCanvas;

protected:
    void onAwake() override;
    void onLateUpdate() override;

private:
    engine::Ref<engine::RectTransform> m_rectCanvas;
    engine::Ref<engine::RectTransform> m_rectTransform;
    engine::Ref<engine::Camera> m_mainCamera;
};

}  // namespace tidewake
