/*
 * Keeps one cleared flag per row of the tutorial table and answers which steps are done.
 * initialize must build the entries first, since loading and completing only change steps that
 * already have one. Loading also spreads a cleared step along its nextId chain, then refreshes the
 * cached all-completed flag. Both ways of completing steps save at once.
 */
#include "game/player/user/UserTutorial.h"

#include <set>

#include "game/data/tables/TutorialTable.h"
#include "game/player/user/UserSave.h"

namespace tidewake {
namespace {

// Puts the step and every step after it on its nextId chain into cleared. The walk stops at a
// step already met (a cycle) or a step without its row, and logs it.
void clearChain(int32_t tableId, std::set<int32_t>& cleared) {
    // The walk's own set finds cycles, because cleared may already hold steps from an earlier
    // chain: if 1 and 2 both lead to 3, meeting 3 a second time is no cycle.
    const TutorialTable& table = UserSave::table<TutorialTable>(eTable::Tutorial);
    std::set<int32_t> met;
    for (int32_t id = tableId; id >= 1;) {
        if (!met.insert(id).second) {
            Zelkor::Console::error("UserTutorial, the step chain from {0} returns to {1}", tableId, id);
            return;
        }
        // Inserted before the row check, so a step without a row still counts as cleared; only the
        // walk beyond it ends.
        cleared.insert(id);
        if (!table.existRow(id)) {
            Zelkor::Console::error("UserTutorial, step {0} of the chain from {1} is not found", id, tableId);
            return;
        }
        id = table.getRow<TutorialRow>(id)->nextId();
    }
}

}  // namespace

void UserTutorial::initialize() {
    m_tutorials.clear();
    for (const auto& [id, row] : UserSave::table<TutorialTable>(eTable::Tutorial)) m_tutorials[id] = Tutorial{id, false};
}

void UserTutorial::setData(const std::shared_ptr<UserTutorialData::Data>& data) {
    if (!data) return;
    std::set<int32_t> cleared;
    for (const auto& entry : data->tutorialDatas) {
        const auto it = m_tutorials.find(entry.tableId);
        if (it == m_tutorials.end()) continue;
        // The order of the record matters. With the chain 1, 2, 3 and only 1 saved as clear, a
        // record listing 1 first clears all three; had 2 been listed before 1, it would stay open.
        if (!cleared.contains(entry.tableId)) {
            if (!entry.isClear) continue;
            clearChain(entry.tableId, cleared);
        }
        it->second.isClear = true;
    }
    updateCompletedAll();
}

void UserTutorial::saveData() const {
    UserTutorialData::Data record;
    for (const auto& [id, step] : m_tutorials) record.tutorialDatas.push_back({id, step.isClear});
    UserSave::write<UserTutorialData>(eUserDataKey::Tutorial, record);
}

void UserTutorial::complete(int32_t tableId) {
    const auto it = m_tutorials.find(tableId);
    if (it == m_tutorials.end()) return;
    it->second.isClear = true;
    updateCompletedAll();
    saveData();
}

void UserTutorial::completeAll() {
    for (auto& [id, step] : m_tutorials) step.isClear = true;
    m_isAllCompleted = true;
    saveData();
}

bool UserTutorial::isCompleted(int32_t tableId) const {
    const auto it = m_tutorials.find(tableId);
    return it != m_tutorials.end() && it->second.isClear;
}

void UserTutorial::updateCompletedAll() {
    // Starts from true and is disproved by one open step, so an empty set of steps counts as
    // completed.
    m_isAllCompleted = true;
    for (const auto& [id, step] : m_tutorials)
        if (!step.isClear) m_isAllCompleted = false;
}

// The map is sorted by id, so this is the lowest open id, whatever the nextId chain says.
int32_t UserTutorial::getLatestId() const {
    for (const auto& [id, step] : m_tutorials)
        if (!step.isClear) return id;
    return 0;
}

}  // namespace tidewake
