#pragma once
// Opens queued windows one at a time: the first at once, each later one within 0.1 s of scaled
// time after the window before it has closed. Subclasses open windows by resource id and say
// whether one is still open; the routine runs on a host component given at initialize.

#include <cstdint>
#include <deque>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/window/UIWindowCreateData.h"

namespace Zelkor {

class UIWindowQueue {
public:
    struct QueueData {
        int32_t resourceId = 0;
        UIWindowCreateDataPtr createData;
    };

    UIWindowQueue() = default;
    // Stops the routine, so that it never runs on a queue that is gone.
    virtual ~UIWindowQueue();
    UIWindowQueue(const UIWindowQueue&) = delete;
    UIWindowQueue& operator=(const UIWindowQueue&) = delete;

    // Stores the host and (re)starts the queue routine on it.
    void initialize(engine::Ref<engine::Behaviour> owner);
    // Appends; opens it at once when it is the only entry.
    void enqueue(int32_t resourceId, UIWindowCreateDataPtr createData);
    // Stops the routine; the entries stay.
    virtual void Dispose() { Dispose(true); }

    std::size_t count() const { return m_queues.size(); }

protected:
    virtual void openWindow(const QueueData& queueData) = 0;
    virtual bool existWindow(int32_t resourceId) = 0;
    virtual void Dispose(bool disposing);

private:
    engine::Routine coUpdate();
    void stopUpdate();

    std::deque<QueueData> m_queues;
    engine::RoutineHandle m_coUpdate;
    engine::Ref<engine::Behaviour> m_owner;
};

}  // namespace Zelkor
