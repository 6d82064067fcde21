#pragma once
// A pooled visual effect (a particle burst, a mark, a flash) that places itself in the world or
// on the UI canvas and returns to its pool by itself after its duration of scaled time.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Canvas.h"
#include "game/services/pool/GameBasePool.h"

namespace tidewake {

class CommonEffect : public GameBasePool {
public:
    using GameBasePool::Dispose;

    // Places the effect: a UI effect under the game canvas at the canvas point of pos, a world
    // effect at pos; local Euler angles = rotation, local scale = scale.
    virtual void initialize(engine::Vector3 pos, engine::Vector3 rotation, engine::Vector3 scale);
    using CanvasSource = engine::Ref<engine::Canvas> (*)();
    // The window layer registers where its canvas is found, for effects placed on screen.
    static void setCanvasSource(CanvasSource source) { s_canvasSource = source; }

    engine::Ref<engine::SceneObject> effect() const { return m_effect; }
    float duration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = seconds; }
    // Seconds counted since the effect was last handed out.
    float sumDelta() const { return m_sumDelta; }

    void onAwake() override;
    // Each hand-out restarts the countdown from 0.
    void onEnable() override;

    // ---- authored ----
    engine::Ref<engine::SceneObject> m_effect;
    // Seconds until the effect returns to its pool; negative: never.
    float m_duration = 1.0f;

protected:
    // Stops the countdown, then hands the effect back.
    void Dispose(bool disposing) override;

private:
    static inline CanvasSource s_canvasSource = nullptr;

    engine::Routine coUpdate();

    float m_sumDelta = 0.0f;
    engine::RoutineHandle m_coUpdate;
    // The per-step wait, made once.
    const engine::SecondsWait m_WFSZero{0.0, false};
};

}  // namespace tidewake
