#pragma once
// Fades a canvas group from a start to an end alpha over a time of unscaled seconds.
// Arguments: {Ref<engine::CanvasGroup>, start alpha, end alpha, duration}.

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/mover/UpdateLerpValue.h"
#include "framework/ui/UIEvent.h"

namespace Zelkor {

class UIAlphaEvent : public UIEvent {
public:
    enum class eState : int32_t { ChangeAlpha = 0 };

    void initialize(const Args& args) override;
    // Enters ChangeAlpha; without a canvas group the event ends at once (the callback runs).
    void run(engine::Ref<engine::SceneObject> eventObject, Callback callback) override;

protected:
    void initState() override;

private:
    engine::Ref<engine::CanvasGroup> m_canvasGroup;
    UpdateLerpValue m_updater;
    float m_initAlpha = 0.0f;
    float m_destAlpha = 0.0f;
    float m_eventTime = 0.0f;
};

}  // namespace Zelkor
