#pragma once
// The gauge that fills while the fishing button is held before a cast: 1.2 a second on scaled
// time, then blinking while full; its fill (0..1) is the cast power when the button is released.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace tidewake {

class UIPlayCastingPowerGauge : public engine::Behaviour {
public:
    // Authored.
    engine::Ref<engine::RectTransform> m_castingBg;
    engine::Ref<engine::Image> m_imgGauge;
    engine::Ref<engine::CanvasGroup> m_canvasGroup;

    // True: shows the gauge and starts filling from 0. False: empties, stops and hides it.
    void setAcitve(bool active);
    // Stops the fill and the blink (alpha back to 1); the fill amount, 0..1.
    float getCastingPowerAndStop();
    // Fill back to 0.
    void reset();

    // Fill per second of scaled time.
    static constexpr float kFillPerSecond = 1.2f;

protected:
    void onAwake() override;

private:
    engine::Routine coMoveCastingBar();
    void setFill(float fill);
    float fill() const;

    engine::RoutineHandle m_coMoveCastingBar;
};

}  // namespace tidewake
