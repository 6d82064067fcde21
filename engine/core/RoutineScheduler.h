#pragma once
// Runs every routine of the engine: starts them on a host behaviour, resumes them at the frame
// points their waits name, and stops them (explicitly, or when the host is destroyed or made
// inactive). Frames are owned here and destroyed when a routine ends or stops. The host keeps
// its own handles; the scheduler only asks whether the host still lives.

#include <cstddef>
#include <functional>

#include "engine/core/FrameContext.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {

class Behaviour;

class RoutineScheduler {
public:
    // Takes the routine, runs its first step at once and returns its handle (no check of the
    // host's activity: Behaviour::startRoutine does that).
    static RoutineHandle start(Behaviour& host, Routine routine);
    // Stops a running routine (a routine it started with co_await goes with it); a waiter of the
    // stopped routine resumes in the next frame. No effect on an ended or empty handle.
    static void stop(RoutineHandle handle);
    static bool isRunning(RoutineHandle handle);
    // Number of running routines.
    static std::size_t runningCount();

    // Phase 6: resumes routines waiting for the next frame, seconds or a condition.
    static void resumeFrameWaits(const FrameContext& frame);
    // Phase 11: resumes routines waiting for the end of the frame.
    static void resumeEndOfFrame();

    // Destroys every routine without running anything (between tests, at shutdown).
    static void reset();

    // Used by the awaitables of Wait.h.
    static void waitNextFrame(RoutineHandle self);
    static void waitEndOfFrame(RoutineHandle self);
    static void waitSeconds(RoutineHandle self, double seconds, bool realtime);
    static void waitUntil(RoutineHandle self, std::function<bool()> predicate);
    // Starts child on self's host; true when self must pause until the child ends.
    static bool awaitChild(RoutineHandle self, Routine child);
    // True when self must pause until `awaited` ends.
    static bool awaitRoutine(RoutineHandle self, RoutineHandle awaited);
};

}  // namespace engine
