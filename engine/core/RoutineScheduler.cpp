#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/Wait.h"
#include "engine/core/StateRegistry.h"

namespace engine {

namespace {

enum class WaitKind { None, NextFrame, Seconds, Until, EndOfFrame, Routine };

struct State {
    Routine::Handle frame;
    uint32_t generation = 1;
    bool live = false;
    Ref<Behaviour> host;
    WaitKind wait = WaitKind::None;
    int64_t beganFrame = 0;
    uint64_t beganEpoch = 0;
    double elapsed = 0.0;
    double target = 0.0;
    bool realtime = false;
    std::function<bool()> predicate;
    RoutineHandle child;                 // routine started by co_await, stopped with this one
    std::vector<RoutineHandle> waiters;  // routines paused until this one ends
    bool running = false;
    bool stopRequested = false;
};

struct Scheduler {
    // unique_ptr keeps a State in place while routines start others during a step.
    std::vector<std::unique_ptr<State>> slots;
    std::vector<uint32_t> free;
    std::vector<RoutineHandle> order;  // running routines in start order
    std::size_t running = 0;
    uint64_t endOfFrameEpoch = 0;
};

Scheduler& sched() {
    // Never destroyed, like the world: the routines of objects alive at exit stay reachable.
    static Scheduler* s = new Scheduler;
    return *s;
}

State* resolve(RoutineHandle h) {
    Scheduler& s = sched();
    if (h.generation == 0 || h.index >= s.slots.size()) return nullptr;
    State* st = s.slots[h.index].get();
    return st->live && st->generation == h.generation ? st : nullptr;
}

void resume(RoutineHandle h);

void releaseSlot(RoutineHandle h, State& st) {
    Scheduler& s = sched();
    if (st.frame) st.frame.destroy();
    st.frame = {};
    st.live = false;
    st.predicate = nullptr;
    st.waiters.clear();
    st.child = {};
    if (++st.generation == 0) st.generation = 1;
    s.free.push_back(h.index);
    --s.running;
}

// Ends a routine. `naturalEnd`: it finished its last step (also by an exception); its waiters
// resume right away. Otherwise it was stopped; its waiters resume in the next frame.
void finish(RoutineHandle h, bool naturalEnd) {
    State* st = resolve(h);
    if (!st) return;
    std::vector<RoutineHandle> waiters = std::move(st->waiters);
    RoutineHandle child = st->child;
    releaseSlot(h, *st);
    if (!child.isEmpty()) RoutineScheduler::stop(child);
    for (RoutineHandle w : waiters) {
        State* ws = resolve(w);
        if (!ws || ws->wait != WaitKind::Routine) continue;
        if (naturalEnd && !ws->stopRequested) {
            resume(w);
        } else {
            ws->wait = WaitKind::NextFrame;
            ws->beganFrame = Time::frameCount();
        }
    }
}

// Runs one step of a routine, then ends it if it finished, threw or was stopped meanwhile.
void resume(RoutineHandle h) {
    State* st = resolve(h);
    if (!st || st->running) return;
    if (!st->host.isValid()) {
        finish(h, false);
        return;
    }
    st->wait = WaitKind::None;
    st->running = true;
    st->frame.resume();
    // The State stays in place (slots are stable and a running routine is never released).
    st->running = false;
    if (st->frame.done()) {
        if (st->frame.promise().exception) Log::exception(st->frame.promise().exception);
        finish(h, true);
    } else if (st->stopRequested) {
        finish(h, false);
    }
}

void setWait(RoutineHandle self, WaitKind kind) {
    State* st = resolve(self);
    if (!st) return;
    st->wait = kind;
    st->beganFrame = Time::frameCount();
    st->beganEpoch = sched().endOfFrameEpoch;
}

void compact() {
    std::erase_if(sched().order, [](RoutineHandle h) { return resolve(h) == nullptr; });
}

}  // namespace

bool RoutineHandle::isRunning() const { return resolve(*this) != nullptr; }

RoutineHandle RoutineScheduler::start(Behaviour& host, Routine routine) {
    Routine::Handle frame = routine.release();
    if (!frame) return {};
    Scheduler& s = sched();
    uint32_t index;
    if (!s.free.empty()) {
        index = s.free.back();
        s.free.pop_back();
    } else {
        index = static_cast<uint32_t>(s.slots.size());
        s.slots.push_back(std::make_unique<State>());
    }
    State& st = *s.slots[index];
    RoutineHandle h{index, st.generation};
    st.frame = frame;
    st.live = true;
    st.host = Ref<Behaviour>(&host);
    st.wait = WaitKind::None;
    st.running = false;
    st.stopRequested = false;
    frame.promise().self = h;
    ++s.running;
    s.order.push_back(h);
    resume(h);
    return h;
}

void RoutineScheduler::stop(RoutineHandle handle) {
    State* st = resolve(handle);
    if (!st) return;
    if (st->running) {
        // Its frame is on the stack: it ends when this step pauses.
        st->stopRequested = true;
        if (!st->child.isEmpty()) stop(st->child);
        return;
    }
    finish(handle, false);
}

bool RoutineScheduler::isRunning(RoutineHandle handle) { return resolve(handle) != nullptr; }

std::size_t RoutineScheduler::runningCount() { return sched().running; }

void RoutineScheduler::resumeFrameWaits(const FrameContext& context) {
    Scheduler& s = sched();
    const int64_t frame = context.frameCount;
    // Routines started during this phase wait for a later frame: stop at the count taken here.
    const std::size_t count = s.order.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineHandle h = s.order[i];
        State* st = resolve(h);
        if (!st || st->running || st->beganFrame >= frame) continue;
        switch (st->wait) {
            case WaitKind::NextFrame:
                resume(h);
                break;
            case WaitKind::Seconds:
                st->elapsed += st->realtime ? context.unscaledDeltaTime : context.deltaTime;
                // Summed float frame times fall a hair short of the decimal target: the
                // fixed-step clock's tolerance, so both clocks agree on when s seconds passed.
                if (st->elapsed + Time::kStepTolerance >= st->target) resume(h);
                break;
            case WaitKind::Until: {
                bool holds = false;
                try {
                    holds = st->predicate();
                } catch (...) {
                    // A throwing condition ends its routine like a throwing step.
                    Log::exception(std::current_exception());
                    finish(h, true);
                    break;
                }
                if (holds) resume(h);
                break;
            }
            default:
                break;
        }
    }
    compact();
}

void RoutineScheduler::resumeEndOfFrame() {
    Scheduler& s = sched();
    const uint64_t epoch = ++s.endOfFrameEpoch;
    const std::size_t count = s.order.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineHandle h = s.order[i];
        State* st = resolve(h);
        if (st && !st->running && st->wait == WaitKind::EndOfFrame && st->beganEpoch < epoch) resume(h);
    }
    compact();
}

void RoutineScheduler::reset() {
    Scheduler& s = sched();
    for (auto& st : s.slots) {
        if (st->live && st->frame) st->frame.destroy();
    }
    s.slots.clear();
    s.free.clear();
    s.order.clear();
    s.running = 0;
    s.endOfFrameEpoch = 0;
}

void RoutineScheduler::waitNextFrame(RoutineHandle self) { setWait(self, WaitKind::NextFrame); }

void RoutineScheduler::waitEndOfFrame(RoutineHandle self) { setWait(self, WaitKind::EndOfFrame); }

void RoutineScheduler::waitSeconds(RoutineHandle self, double seconds, bool realtime) {
    setWait(self, WaitKind::Seconds);
    if (State* st = resolve(self)) {
        st->elapsed = 0.0;
        // seconds(0) and negative times mean the next frame.
        st->target = seconds > 0.0 ? seconds : 0.0;
        st->realtime = realtime;
    }
}

void RoutineScheduler::waitUntil(RoutineHandle self, std::function<bool()> predicate) {
    setWait(self, WaitKind::Until);
    if (State* st = resolve(self)) st->predicate = std::move(predicate);
}

bool RoutineScheduler::awaitChild(RoutineHandle self, Routine child) {
    State* st = resolve(self);
    if (!st) return true;
    Behaviour* host = st->host.get();
    if (!host || st->stopRequested) return true;  // child dropped with its frame; self ends at this pause
    RoutineHandle ch = start(*host, std::move(child));
    st = resolve(self);
    if (!st || st->stopRequested) return true;
    State* cs = resolve(ch);
    if (!cs) return false;  // ended in its first step: no pause
    cs->waiters.push_back(self);
    st->child = ch;
    setWait(self, WaitKind::Routine);
    return true;
}

bool RoutineScheduler::awaitRoutine(RoutineHandle self, RoutineHandle awaited) {
    State* st = resolve(self);
    State* as = resolve(awaited);
    if (!st) return true;
    if (!as || awaited == self) return false;
    as->waiters.push_back(self);
    setWait(self, WaitKind::Routine);
    return true;
}

// Awaitables.
void NextFrameWait::await_suspend(Routine::Handle waiter) const {
    RoutineScheduler::waitNextFrame(waiter.promise().self);
}
void EndOfFrameWait::await_suspend(Routine::Handle waiter) const {
    RoutineScheduler::waitEndOfFrame(waiter.promise().self);
}
void SecondsWait::await_suspend(Routine::Handle waiter) const {
    RoutineScheduler::waitSeconds(waiter.promise().self, seconds, realtime);
}
void UntilWait::await_suspend(Routine::Handle waiter) {
    RoutineScheduler::waitUntil(waiter.promise().self, std::move(predicate));
}
bool Routine::Awaiter::await_suspend(Routine::Handle waiter) {
    return RoutineScheduler::awaitChild(waiter.promise().self, std::move(child));
}
bool RoutineHandle::Awaiter::await_suspend(Routine::Handle waiter) const {
    return RoutineScheduler::awaitRoutine(waiter.promise().self, awaited);
}

namespace {
const StateReset kRoutineSchedulerReset{ResetOrder::kRoutines, "RoutineScheduler", &RoutineScheduler::reset};
}  // namespace

}  // namespace engine
