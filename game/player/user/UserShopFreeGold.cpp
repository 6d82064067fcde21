/*
 * Stores when the free-gold cool-down began and rebuilds it on load. The class keeps no state of
 * its own: saveData reads the start from the scheduler's work, and setData turns a saved start
 * back into a work under the same key. The scheduler is handed its saver during static
 * initialisation; the saver looks the player up only when called, so User::instance() is not
 * needed that early.
 */
#include "game/player/user/UserShopFreeGold.h"

#include "game/data/enums/eAdsSystem.h"
#include "game/data/save/DateText.h"
#include "game/data/tables/AdsSystemTable.h"
#include "game/player/user/User.h"
#include "game/player/user/UserSave.h"
#include "game/services/scheduler/GameSchedulerManager.h"
#include "game/services/scheduler/eScheduler.h"

namespace tidewake {

namespace {

// The scheduler saves the free-gold part through this, knowing nothing of the player's state.
const bool kShopSaverJoined =
    (GameSchedulerManager::setShopSaver([] { User::instance().userShopFreeGold().saveData(); }), true);

}  // namespace

void UserShopFreeGold::setData(const std::shared_ptr<UserShopFreeGoldData::Data>& data) {
    // No record and a start that does not parse end the same way: no work is created here.
    const std::optional<engine::DateTime> start = data ? DateText::parse(data->startTime) : std::nullopt;
    if (start) {
        const auto row = UserSave::findRow<AdsSystemRow, AdsSystemTable>(
            eTable::AdsSystem, static_cast<int32_t>(eAdsSystem::ShopFreeGold));
        // Only the start is saved, so the length comes from the table and a changed interval
        // applies to a saved cool-down too; a missing row gives zero seconds.
        const int32_t seconds = row ? row->intervalTime() : 0;
        GameSchedulerManager::instance()->CreateScheduler(eScheduler::AdsShop, kWorkKey, *start,
                                                          engine::TimeSpan::fromSeconds(seconds),
                                                          [](int32_t) {}, false);
    }
    syncScheduler();
}

void UserShopFreeGold::saveData() const {
    UserShopFreeGoldData::Data record;
    const ScheduleWork* work = GameSchedulerManager::instance()->GetScheduleWork(eScheduler::AdsShop, kWorkKey);
    record.startTime = work ? DateText::toText(work->StartTime()) : std::string();
    UserSave::write<UserShopFreeGoldData>(eUserDataKey::ShopFreeGold, record);
}

void UserShopFreeGold::syncScheduler() {
    GameSchedulerManager& scheduler = *GameSchedulerManager::instance();
    scheduler.SyncScheduleWork(eScheduler::AdsShop, kWorkKey);
    scheduler.SyncScheduleTime(eScheduler::AdsShop, kWorkKey);
}

}  // namespace tidewake
