#pragma once
// The scheduler service: one Scheduler per kind, advanced once a frame by the manager's own
// routine (the routine phase of the frame). Kept across scene loads. Operations naming a kind or
// key that has none do nothing, or give null or 0. Derive one manager T from
// SchedulerManager<T>.

#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/LentVector.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "engine/routine/Wait.h"
#include "framework/console/Console.h"
#include "framework/singleton/ComponentSingleton.h"
#include "game/services/scheduler/Scheduler.h"

namespace tidewake {

// A scheduler kind: an int, or any enumeration of kinds (eScheduler).
struct SchedulerType {
    int32_t value;
    constexpr SchedulerType(int32_t v) : value(v) {}  // NOLINT: implicit on purpose
    template <class E>
    requires std::is_enum_v<E>
    constexpr SchedulerType(E e) : value(static_cast<int32_t>(e)) {}  // NOLINT
};

template <class T>
class SchedulerManager : public Zelkor::ComponentSingleton<T> {
public:
    using SchedulerMap = std::map<int32_t, std::shared_ptr<Scheduler>>;

    // Starts the per-frame routine (once; at start-up).
    virtual void Initialize() {
        this->stopRoutine(m_coUpdate);
        m_coUpdate = this->startRoutine(coUpdate());
    }

    // Makes the kind's scheduler when missing, then its work (see Scheduler::CreateScheduleWork).
    void CreateScheduler(SchedulerType type, int32_t workKey, engine::DateTime start, engine::TimeSpan interval,
                         ScheduleWork::ReachCallback onReachTime, bool loop) {
        std::shared_ptr<Scheduler>& scheduler = m_scheduler[type.value];
        if (!scheduler) scheduler = std::make_shared<Scheduler>();
        scheduler->CreateScheduleWork(workKey, start, interval, std::move(onReachTime), loop);
    }
    Scheduler* GetScheduler(SchedulerType type) const {
        auto it = m_scheduler.find(type.value);
        return it == m_scheduler.end() ? nullptr : it->second.get();
    }
    ScheduleWork* GetScheduleWork(SchedulerType type, int32_t workKey) const {
        Scheduler* scheduler = GetScheduler(type);
        return scheduler ? scheduler->GetScheduleWork(workKey) : nullptr;
    }
    int32_t GetSchedulerCount() const { return static_cast<int32_t>(m_scheduler.size()); }
    int32_t GetScheduleWorkCount(SchedulerType type) const {
        Scheduler* scheduler = GetScheduler(type);
        return scheduler ? scheduler->GetScheduleWorkCount() : 0;
    }
    int32_t getAllScheduleWorkCount() const {
        int32_t count = 0;
        for (const auto& [kind, scheduler] : m_scheduler) count += scheduler->GetScheduleWorkCount();
        return count;
    }
    const SchedulerMap& GetSchedulerEnumerator() const { return m_scheduler; }

    void EndScheduleWork(SchedulerType type, int32_t workKey) {
        if (Scheduler* scheduler = GetScheduler(type)) scheduler->EndScheduleWork(workKey);
    }
    void RemoveScheduleWork(SchedulerType type, int32_t workKey) {
        if (Scheduler* scheduler = GetScheduler(type)) scheduler->RemoveScheduleWork(workKey);
    }
    // Disposes the kind's scheduler and forgets the kind.
    void RemoveScheduler(SchedulerType type) {
        auto it = m_scheduler.find(type.value);
        if (it == m_scheduler.end()) return;
        std::shared_ptr<Scheduler> scheduler = it->second;
        m_scheduler.erase(it);
        scheduler->Dispose();
    }
    // Speed of every work of the kind (each key written as a trace line), or of one.
    void SetSpeed(SchedulerType type, float speed) {
        Scheduler* scheduler = GetScheduler(type);
        if (!scheduler) return;
        for (const auto& [key, work] : scheduler->GetScheduleEnumerator()) {
            Zelkor::Console::trace("{0}", key);
            work->setSpeed(speed);
        }
    }
    void SetSpeed(SchedulerType type, int32_t workKey, float speed) {
        if (ScheduleWork* work = GetScheduleWork(type, workKey)) work->setSpeed(speed);
    }
    void SetPauseAll(bool pause) {
        for (const auto& [kind, scheduler] : m_scheduler)
            for (const auto& [key, work] : scheduler->GetScheduleEnumerator()) work->setPause(pause);
    }

    void SyncAllSchedulerWorks() {
        for (const auto& [kind, scheduler] : SchedulerMap(m_scheduler)) scheduler->SyncScheduleWorks();
    }
    void SyncSchedulerWorks(SchedulerType type) {
        if (Scheduler* scheduler = GetScheduler(type)) scheduler->SyncScheduleWorks();
    }
    void SyncScheduleWork(SchedulerType type, int32_t workKey) {
        if (Scheduler* scheduler = GetScheduler(type)) scheduler->SyncScheduleWork(workKey);
    }
    void SyncScheduleWork(SchedulerType type, int32_t workKey, engine::DateTime syncTime) {
        if (Scheduler* scheduler = GetScheduler(type)) scheduler->SyncScheduleWork(workKey, syncTime);
    }
    void SyncAllSchedulerTimes() {
        for (const auto& [kind, scheduler] : SchedulerMap(m_scheduler)) scheduler->SyncScheduleTimes();
    }
    void SyncSchedulerTimes(SchedulerType type) {
        if (Scheduler* scheduler = GetScheduler(type)) scheduler->SyncScheduleTimes();
    }
    void SyncSchedulerTimes(SchedulerType type, engine::DateTime syncTime) {
        if (Scheduler* scheduler = GetScheduler(type)) scheduler->SyncScheduleTimes(syncTime);
    }
    void SyncScheduleTime(SchedulerType type, int32_t workKey) {
        if (Scheduler* scheduler = GetScheduler(type)) scheduler->SyncScheduleTime(workKey);
    }
    void SyncScheduleTime(SchedulerType type, int32_t workKey, engine::DateTime syncTime) {
        if (Scheduler* scheduler = GetScheduler(type)) scheduler->SyncScheduleTime(workKey, syncTime);
    }

    // Disposes every scheduler and forgets the kinds; the routine goes on over the empty map.
    virtual void Dispose() { Dispose(true); }

    // One pass over every scheduler in kind order (what the routine does each frame).
    void updateSchedulers() {
        if (m_scheduler.empty()) return;
        // A copy: a callback may add or remove kinds.
        engine::LentVector<std::shared_ptr<Scheduler>> pass(m_pass);
        for (const auto& [kind, scheduler] : m_scheduler) pass->push_back(scheduler);
        for (const std::shared_ptr<Scheduler>& scheduler : pass) scheduler->Update();
    }

protected:
    SchedulerManager() = default;

    virtual void Dispose(bool disposing) {
        if (!disposing) return;
        SchedulerMap schedulers;
        schedulers.swap(m_scheduler);
        for (const auto& [kind, scheduler] : schedulers) scheduler->Dispose();
    }

    SchedulerMap m_scheduler;
    std::vector<std::shared_ptr<Scheduler>> m_pass;
    engine::RoutineHandle m_coUpdate;

private:
    engine::Routine coUpdate() {
        while (true) {
            updateSchedulers();
            co_await engine::nextFrame();
        }
    }
};

}  // namespace tidewake
