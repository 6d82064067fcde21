#pragma once
// One timed work: dated with the wall clock (start and reach time) but advanced each frame by
// the unscaled frame time (at most 0.2 s a frame) times its speed. Its owner catches it up from
// the wall clock after time away (SyncWork / SyncTime).

#include <cstdint>
#include <functional>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

namespace tidewake {

class ScheduleWork {
public:
    // Called with the number of intervals reached.
    using ReachCallback = std::function<void(int32_t)>;

    ScheduleWork(engine::DateTime start, engine::TimeSpan interval, ReachCallback onReachWork, bool loop = false);
    virtual ~ScheduleWork() = default;

    ReachCallback OnReachWork;

    // Once a frame through its scheduler: counts the frame and reports a reach.
    void Update();
    // Calls back with the whole intervals passed between the start and syncTime (the wall
    // clock now without one); changes nothing else.
    void SyncWork();
    void SyncWork(engine::DateTime syncTime);
    // Re-dates the work after time away: the next reach comes one interval minus the part of
    // the interval already spent since startTime; a non-looping work more than an interval
    // late ends.
    void SyncTime(engine::DateTime startTime);
    // Running again from now, with nothing counted.
    void Reset();
    // Starts the next interval now; the time counted past the reached intervals carries over.
    void LoopReset();
    void Dispose() { Dispose(true); }

    bool IsEnd() const { return m_isEnd; }
    void setIsEnd(bool end) { m_isEnd = end; }
    bool IsLoop() const { return m_isLoop; }
    void setIsLoop(bool loop) { m_isLoop = loop; }
    engine::DateTime StartTime() const { return m_startTime; }
    engine::TimeSpan ElapsedTime() const { return m_elapsedtime; }
    engine::TimeSpan RemainingTime() const { return m_remainingtime; }
    engine::DateTime ReachTime() const { return m_reachTime; }
    engine::TimeSpan IntervalTime() const { return m_intervalTime; }
    float Speed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    bool Pause() const { return m_pause; }
    void setPause(bool pause) { m_pause = pause; }
    // Progress through the interval: elapsed ÷ (reach − start); 0 before anything is counted.
    float Evaluate() const;
    // The time counted in the current interval.
    engine::TimeSpan accumulateDeltaTime() const { return m_accumulateDeltaTime; }

protected:
    virtual void Dispose(bool disposing) { (void)disposing; }

private:
    // Intervals in the time counted: halves go to the even neighbour.
    int32_t reachCount() const;

    bool m_isOnce = false;
    bool m_isEnd = false;
    bool m_isLoop = false;
    engine::DateTime m_startTime;
    engine::TimeSpan m_elapsedtime;
    engine::TimeSpan m_remainingtime;
    engine::DateTime m_reachTime;
    engine::TimeSpan m_intervalTime;
    float m_speed = 1.0f;
    bool m_pause = false;
    engine::TimeSpan m_accumulateDeltaTime;
};

}  // namespace tidewake
