#pragma once
// The works of one kind, by int key. Ended works are removed by the pass after the one that
// ended them.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "game/services/scheduler/ScheduleWork.h"

namespace tidewake {

class Scheduler {
public:
    using WorkMap = std::map<int32_t, std::shared_ptr<ScheduleWork>>;

    virtual ~Scheduler() = default;

    // Stores a new work under key. A running work already there stays and the new callback is
    // dropped; an ended one that waits for its removal gives way to the new work.
    void CreateScheduleWork(int32_t key, engine::DateTime start, engine::TimeSpan interval,
                            ScheduleWork::ReachCallback onReachTime, bool loop = false);
    // The work or null.
    ScheduleWork* GetScheduleWork(int32_t key) const;
    int32_t GetScheduleWorkCount() const { return static_cast<int32_t>(m_scheduleWorks.size()); }
    // (key, work) in key order.
    const WorkMap& GetScheduleEnumerator() const { return m_scheduleWorks; }
    // Marks the work ended; the next pass removes it.
    void EndScheduleWork(int32_t key);
    // Disposes and removes the work at once.
    void RemoveScheduleWork(int32_t key);
    void SyncScheduleWorks();
    void SyncScheduleWork(int32_t key);
    void SyncScheduleWork(int32_t key, engine::DateTime syncTime);
    // Every work re-dated from its own start time, or from syncTime.
    void SyncScheduleTimes();
    void SyncScheduleTimes(engine::DateTime syncTime);
    void SyncScheduleTime(int32_t key);
    void SyncScheduleTime(int32_t key, engine::DateTime syncTime);
    // One pass: works that were ended are collected, the others advance; then the collected
    // ones go. Callbacks may add or remove works: those added wait for the next pass.
    void Update();
    void Dispose() { Dispose(true); }

protected:
    virtual void Dispose(bool disposing);

private:
    WorkMap m_scheduleWorks;
    std::set<int32_t> endScheduleWorkKey;
    // Home of the copy an update pass walks (lent, so a steady pass allocates nothing).
    std::vector<std::pair<int32_t, std::shared_ptr<ScheduleWork>>> m_passWorks;
};

}  // namespace tidewake
