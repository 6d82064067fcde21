#include "game/services/scheduler/Scheduler.h"

#include <vector>

#include "engine/core/LentVector.h"

namespace tidewake {

void Scheduler::CreateScheduleWork(int32_t key, engine::DateTime start, engine::TimeSpan interval,
                                   ScheduleWork::ReachCallback onReachTime, bool loop) {
    auto it = m_scheduleWorks.find(key);
    if (it != m_scheduleWorks.end()) {
        // An owner that starts its work again right after the old one ended must get the new
        // one; the pending removal would otherwise take both.
        if (!it->second->IsEnd()) return;
        it->second->Dispose();
        m_scheduleWorks.erase(it);
    }
    m_scheduleWorks.emplace(key, std::make_shared<ScheduleWork>(start, interval, std::move(onReachTime), loop));
}

ScheduleWork* Scheduler::GetScheduleWork(int32_t key) const {
    auto it = m_scheduleWorks.find(key);
    return it == m_scheduleWorks.end() ? nullptr : it->second.get();
}

void Scheduler::EndScheduleWork(int32_t key) {
    if (ScheduleWork* work = GetScheduleWork(key)) work->setIsEnd(true);
}

void Scheduler::RemoveScheduleWork(int32_t key) {
    auto it = m_scheduleWorks.find(key);
    if (it == m_scheduleWorks.end()) return;
    it->second->Dispose();
    m_scheduleWorks.erase(it);
}

void Scheduler::SyncScheduleWorks() {
    for (const auto& [key, work] : WorkMap(m_scheduleWorks)) work->SyncWork();
}

void Scheduler::SyncScheduleWork(int32_t key) {
    if (ScheduleWork* work = GetScheduleWork(key)) work->SyncWork();
}

void Scheduler::SyncScheduleWork(int32_t key, engine::DateTime syncTime) {
    if (ScheduleWork* work = GetScheduleWork(key)) work->SyncWork(syncTime);
}

void Scheduler::SyncScheduleTimes() {
    for (const auto& [key, work] : WorkMap(m_scheduleWorks)) work->SyncTime(work->StartTime());
}

void Scheduler::SyncScheduleTimes(engine::DateTime syncTime) {
    for (const auto& [key, work] : WorkMap(m_scheduleWorks)) work->SyncTime(syncTime);
}

void Scheduler::SyncScheduleTime(int32_t key) {
    if (ScheduleWork* work = GetScheduleWork(key)) work->SyncTime(work->StartTime());
}

void Scheduler::SyncScheduleTime(int32_t key, engine::DateTime syncTime) {
    if (ScheduleWork* work = GetScheduleWork(key)) work->SyncTime(syncTime);
}

void Scheduler::Update() {
    if (m_scheduleWorks.empty()) return;
    // The works of this pass: a copy, so that callbacks may add and remove works (and a work
    // removed by a callback lives until its own update returns).
    engine::LentVector<std::pair<int32_t, std::shared_ptr<ScheduleWork>>> works(m_passWorks);
    works->assign(m_scheduleWorks.begin(), m_scheduleWorks.end());
    for (const auto& [key, work] : works) {
        auto it = m_scheduleWorks.find(key);
        if (it == m_scheduleWorks.end() || it->second != work) continue;  // removed or replaced meanwhile
        if (work->IsEnd())
            endScheduleWorkKey.insert(key);
        else
            work->Update();
    }
    for (int32_t key : endScheduleWorkKey) {
        // Only a work that is still ended goes: one re-created under the key since stays.
        ScheduleWork* work = GetScheduleWork(key);
        if (work && work->IsEnd()) RemoveScheduleWork(key);
    }
    endScheduleWorkKey.clear();
}

void Scheduler::Dispose(bool disposing) {
    if (!disposing) return;
    WorkMap works;
    works.swap(m_scheduleWorks);
    for (const auto& [key, work] : works) work->Dispose();
    endScheduleWorkKey.clear();
}

}  // namespace tidewake
