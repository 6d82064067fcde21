/*
 * Steps through a chain of gifts, each with an end time kept as text. reserve() moves on to the
 * next gift's id, and reserveNotify() sets and saves the time to wait for. isDoneReserve() then
 * tells whether the wait is over, and getNotifyTime() gives the moment for a notification. An id
 * of 0 or less means the chain has ended, and an empty time means there is nothing to wait for.
 */
#include "game/player/user/UserDailyReserve.h"

#include "engine/text/WallClock.h"
#include "framework/system/SystemHelper.h"
#include "game/data/enums/eCommon.h"
#include "game/data/save/DateText.h"
#include "game/data/tables/DailyReserveTable.h"
#include "game/player/user/UserSave.h"

namespace tidewake {

void UserDailyReserve::initialize() { m_curTableId = 1; }

void UserDailyReserve::setData(const std::shared_ptr<UserDailyReserveData::Data>& data) {
    if (!data) return;
    // A finished chain is saved with id 0, so it starts again from gift 1 at the next load.
    m_curTableId = data->curTableId <= 1 ? 1 : data->curTableId;
    if (!UserSave::hasRow<DailyReserveTable>(eTable::DailyReserve, m_curTableId)) {
        Zelkor::Console::error("UserDailyReserve setData(), gift {0} is not found, gift 1 is used", m_curTableId);
        m_curTableId = 1;
    }
    m_isGetReward = data->isGetReward;
    const std::optional<engine::DateTime> end = DateText::parse(data->reserveEndTime);
    // A text that does not parse is dropped here, not parsed again at every check.
    m_reserveEndTime = end ? data->reserveEndTime.value_or("") : std::string();
    // An end 47 hours ago keeps the current gift; one 49 hours ago restarts the chain, and the
    // cleared time makes gift 1 ready at once. An end still ahead gives a negative difference and
    // never restarts it.
    if (end && (engine::WallClock::now() - *end).totalHours() > 48.0) {
        m_curTableId = 1;
        m_reserveEndTime.clear();
    }
}

void UserDailyReserve::saveData() const {
    UserDailyReserveData::Data record;
    record.curTableId = m_curTableId;
    record.reserveEndTime = m_reserveEndTime;
    record.isGetReward = m_isGetReward;
    UserSave::write<UserDailyReserveData>(eUserDataKey::DailyReserve, record);
}

void UserDailyReserve::setReserveEndTime(const std::string& value) {
    m_reserveEndTime = value;
    saveData();
}

void UserDailyReserve::setIsGetReward(bool value) {
    m_isGetReward = value;
    saveData();
}

bool UserDailyReserve::isDoneReserve() const {
    if (m_reserveEndTime.empty()) return true;
    return Zelkor::SystemHelper::getRemainSecondFromNow(m_reserveEndTime) <= 0.0f;
}

void UserDailyReserve::reserve() {
    if (m_curTableId <= 0) return;
    Zelkor::Console::debug("[Push Notification]");
    const auto row = UserSave::findRow<DailyReserveRow, DailyReserveTable>(eTable::DailyReserve, m_curTableId);
    if (!row) Zelkor::Console::error("UserDailyReserve reserve(), gift {0} is not found, the chain ends", m_curTableId);
    // Without a row the id becomes 0, and reserveNotify() below still runs and saves that state.
    m_curTableId = row ? row->nextId() : 0;
    reserveNotify();
}

void UserDailyReserve::reserveNotify() {
    const engine::DateTime now = engine::WallClock::now();
    const int32_t minute = GameTableManager::instance().getCommonIntValue(eCommon::DailyReserveTime);
    // The minutes count from midnight today. With 540, a call at 08:00 gives 09:00 today; at 10:00
    // that moment has passed, so a day is added and the result is 09:00 tomorrow.
    engine::DateTime when = now.date().addMinutes(minute);
    if ((when - now).totalSeconds() < 0.0) when = when.addDays(1);
    m_reserveEndTime = DateText::toText(when);
    saveData();
}

std::optional<engine::DateTime> UserDailyReserve::getNotifyTime() const {
    if (m_curTableId <= 0 || m_reserveEndTime.empty()) return std::nullopt;
    const std::optional<engine::DateTime> end = DateText::parse(m_reserveEndTime);
    // A time already reached gives none, so no notification is asked for in the past.
    if (!end || *end <= engine::WallClock::now()) return std::nullopt;
    return end;
}

}  // namespace tidewake
