#pragma once
// The play scene's day clock: a position in the day from 0 to 1 that runs through one cycle every
// daySec seconds of scaled time and colours the light, ambient, sky, fog, light rays and water
// from the current map's Day.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "game/fishing/day/Day.h"

namespace tidewake {

class DayController : public engine::Behaviour {
public:
    // Night for scenery: strictly between 0.07 and 0.4.
    static bool isNight(float dayEvaluate) { return dayEvaluate > 0.07f && dayEvaluate < 0.4f; }

    // = setDay(mapId). Called by the play scene after the map is loaded.
    void initialize(int32_t mapId) { setDay(mapId); }
    // Replaces the day object with the template the Map row's dayResId names.
    void setDay(int32_t mapId);
    // Applies the day's gradients at the current position; nothing without a day.
    void updateGradient();
    // One step of the clock by dt seconds, then the colouring (paused: nothing).
    void step(float dt);

    // 0..1; for the one frame that passes the end of a day slightly above 1.
    float dayEvaluate() const { return m_dayEvaluate; }
    // Puts the clock at clamp(value, 0, 1) * daySec; the position follows at the next step.
    void setDayEvaluate(float value);
    float daySec() const { return m_daySec; }
    void setDaySec(float seconds) { m_daySec = seconds; }
    bool pause() const { return m_pause; }
    void setPause(bool pause) { m_pause = pause; }
    // Seconds into the current day.
    float delta() const { return m_delta; }
    engine::Ref<Day> day() const { return m_day; }

    void onAwake() override;
    void onUpdate() override;

    // Authored.
    engine::Ref<engine::Light> m_dirLight;

private:
    engine::Ref<Day> m_day;
    float m_dayEvaluate = 0.0f;
    float m_daySec = 600.0f;
    bool m_pause = false;
    float m_delta = 0.0f;
};

}  // namespace tidewake
