/*
 * Keeps the aquariums' slots, the fish in them and the gold they earn into a safe over time. A
 * placed fish takes a uid from a shared pool, and that uid, not the slot, is the key of its two
 * scheduler works: one marks the end of earning, the other pays every second through collectStep.
 * Paying depends on the end work still being found, so wherever both are caught up, the collect
 * work goes first. Changes are saved at once, except during setData, which gathers them into one
 * save. Times go into the record as text, so that earning can continue from there after a load.
 */
#include "game/player/user/UserAquarium.h"

#include <algorithm>
#include <utility>

#include "engine/text/TimeSpan.h"
#include "engine/text/WallClock.h"
#include "game/data/enums/eCommon.h"
#include "game/data/save/DateText.h"
#include "game/data/tables/AquariumSlotTable.h"
#include "game/data/tables/AquariumTable.h"
#include "game/data/tables/FishTable.h"
#include "game/player/user/Saturating.h"
#include "game/player/user/User.h"
#include "game/player/user/UserSave.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgUIRefreshAquariumFish.h"
#include "game/services/scheduler/GameSchedulerManager.h"
#include "game/services/scheduler/eScheduler.h"

namespace tidewake {
namespace {

// The collect step pays into this aquarium, the one the game shows.
constexpr int32_t kEarningAquariumId = 1;

// Dereferenced without a check, so the GameSchedulerManager must exist before any method that
// touches the timers runs.
GameSchedulerManager& scheduler() { return *GameSchedulerManager::instance(); }

std::shared_ptr<const FishRow> fishRow(int32_t fishId) {
    return UserSave::findRow<FishRow, FishTable>(eTable::Fish, fishId);
}

// Null when the fish has no end work; collectStep takes that as the sign to stop paying.
ScheduleWork* endWork(int32_t uid) { return scheduler().GetScheduleWork(eScheduler::AquariumFishEnd, uid); }

// A static object, so that getSlotEnumerator can return a reference that outlives the call.
const UserAquarium::Slots& noSlots() {
    static const UserAquarium::Slots empty;
    return empty;
}

}  // namespace

// Rebuilds the aquariums from the tables, with an empty safe and no fish. Each aquarium gets an
// entry for every row of the slot table, bought or not, so later code only changes slots and never
// adds any.
void UserAquarium::initialize() {
    initializeUIdPool();
    m_aquariums.clear();
    const AquariumSlotTable& slotTable = UserSave::table<AquariumSlotTable>(eTable::AquariumSlot);
    for (const auto& [id, row] : UserSave::table<AquariumTable>(eTable::Aquarium)) {
        Aquarium aquarium{id, row->maxSafeGold(), 0, {}};
        for (const auto& [slotId, slotRow] : slotTable)
            aquarium.slots[slotId] = Slot{row->containDefaultSlotId(slotId), 0, 0};
        m_aquariums[id] = std::move(aquarium);
    }
}

// Uids start at 1 because 0 means no uid. The pool is shared by all aquariums, so together they
// hold at most PoolSize fish with a uid.
void UserAquarium::initializeUIdPool() {
    m_uidPool.clear();
    for (int32_t uid = 1; uid <= PoolSize; ++uid) m_uidPool.push_back(uid);
}

UserAquarium::Aquarium* UserAquarium::find(int32_t tableId) {
    const auto it = m_aquariums.find(tableId);
    return it == m_aquariums.end() ? nullptr : &it->second;
}

const UserAquarium::Aquarium* UserAquarium::find(int32_t tableId) const {
    const auto it = m_aquariums.find(tableId);
    return it == m_aquariums.end() ? nullptr : &it->second;
}

// Takes from the front while removeFish gives back at the end, so a freed uid is reused as late as
// possible. Returns 0 when none is left.
int32_t UserAquarium::takeUid() {
    if (m_uidPool.empty()) {
        Zelkor::Console::error("UserAquarium, the fish uid pool is empty");
        return 0;
    }
    const int32_t uid = m_uidPool.front();
    m_uidPool.pop_front();
    return uid;
}

// On failure the slot is left untouched. On success the caller still has to create the end and
// collect works for the new uid.
bool UserAquarium::placeFish(Slot& slot, int32_t fishId) {
    const int32_t uid = takeUid();
    if (uid == 0) return false;
    slot.fishId = fishId;
    slot.uid = uid;
    return true;
}

// Replaces the whole state with the record; a null record changes nothing. Aquariums unknown to
// the tables are ignored, and each slot is filled with the next usable fish, so gaps in the record
// close up.
void UserAquarium::setData(const std::shared_ptr<UserAquariumData::Data>& data) {
    if (!data) return;
    // The pool is refilled whole here, which is why resetData must not hand the old uids back:
    // they would be in it twice.
    initializeUIdPool();
    resetData();
    // Catching up the collect works can credit gold in the middle of the loop. Saving then would
    // write a record in which later fish and aquariums are still missing, so saveUnlessLoading
    // only notes that a save is due.
    m_isLoading = true;
    m_isDirtyWhileLoading = false;
    const engine::DateTime now = engine::WallClock::now();
    for (auto& [id, aquarium] : m_aquariums) {
        // Default slots stay bought, also for an aquarium the record lacks.
        const auto row = UserSave::findRow<AquariumRow, AquariumTable>(eTable::Aquarium, id);
        for (auto& [slotId, slot] : aquarium.slots) slot.isAquired = row && row->containDefaultSlotId(slotId);
    }
    for (const auto& entry : data->aquariumDatas) {
        Aquarium* aquarium = find(entry.tableId);
        if (aquarium == nullptr) continue;
        aquarium->safeGold = entry.safeGold;
        // A time that does not parse leaves this aquarium without a feed work.
        if (const auto feed = DateText::parse(entry.feedSchedulerTime)) {
            createFeedScheduler(entry.tableId, *feed);
            scheduler().SyncScheduleWork(eScheduler::AdsAquariumFeed, entry.tableId);
            scheduler().SyncScheduleTime(eScheduler::AdsAquariumFeed, entry.tableId);
        }
        const int32_t slotCount = static_cast<int32_t>(aquarium->slots.size());
        // The saved count is used as the highest bought slot id, capped at the number of slots.
        // With a count of 4 and slots 1 to 6, slots 1 to 4 become bought, and 5 and 6 only if they
        // are default slots.
        const int32_t bought = std::min(entry.slotCount, slotCount);
        std::size_t next = 0;
        for (auto& [slotId, slot] : aquarium->slots) {
            if (slotId > bought && !slot.isAquired) continue;
            slot.isAquired = true;
            // Entries without a fish, or whose fish has no row, are skipped, not left blocking.
            while (next < entry.fishDatas.size() &&
                   (entry.fishDatas[next].fishId <= 0 || !fishRow(entry.fishDatas[next].fishId))) {
                Zelkor::Console::error("UserAquarium setData(), fish {0} of aquarium {1} is skipped",
                                       entry.fishDatas[next].fishId, entry.tableId);
                ++next;
            }
            // Goes on instead of leaving the loop, because the remaining slots must still be
            // marked as bought.
            if (next >= entry.fishDatas.size()) continue;
            const UserAquariumData::AquariumFishData& fish = entry.fishDatas[next++];
            if (!placeFish(slot, fish.fishId)) continue;
            const auto endStart = DateText::parse(fish.fishEndStartSchedulerTime);
            const auto collectFinal = DateText::parse(fish.fishCollectFinalSchedulerTime);
            // Without both times the fish keeps its slot and uid but earns nothing;
            // reviveScheduler can start its works later.
            if (!endStart || !collectFinal) continue;
            createSFishEndScheduler(entry.tableId, slot.uid, slot.fishId, *endStart);
            createFishCollectScheduler(entry.tableId, slot.uid, slot.fishId, *collectFinal);
            const ScheduleWork* end = endWork(slot.uid);
            // Earning stops at the fish's end even if the game was closed for longer. With an end
            // at 12:00 and a load at 15:00, the collect work is caught up to 12:00 only.
            const engine::DateTime syncTime = end && end->ReachTime() < now ? end->ReachTime() : now;
            // The collect work is caught up before the end work, because collectStep pays only
            // while the end work can be found.
            scheduler().SyncScheduleWork(eScheduler::AquariumFishCollect, slot.uid, syncTime);
            scheduler().SyncScheduleTime(eScheduler::AquariumFishCollect, slot.uid);
            scheduler().SyncScheduleWork(eScheduler::AquariumFishEnd, slot.uid);
            scheduler().SyncScheduleTime(eScheduler::AquariumFishEnd, slot.uid);
        }
        for (; next < entry.fishDatas.size(); ++next)
            if (entry.fishDatas[next].fishId > 0)
                Zelkor::Console::error("UserAquarium setData(), fish {0} of aquarium {1} has no bought slot",
                                       entry.fishDatas[next].fishId, entry.tableId);
    }
    m_isLoading = false;
    // One save for every credit made while loading, once the whole record is back in place.
    if (m_isDirtyWhileLoading) saveData();
}

// Writes every aquarium with its bought count, safe, feed start and fish. Slot ids are not stored,
// so a fish is known only by its order.
void UserAquarium::saveData() const {
    const engine::DateTime now = engine::WallClock::now();
    UserAquariumData::Data record;
    for (const auto& [id, aquarium] : m_aquariums) {
        UserAquariumData::AquariumData entry;
        entry.tableId = id;
        entry.slotCount = getSlotCount(id);
        entry.safeGold = aquarium.safeGold;
        const ScheduleWork* feed = scheduler().GetScheduleWork(eScheduler::AdsAquariumFeed, id);
        entry.feedSchedulerTime = feed ? DateText::toText(feed->StartTime()) : std::string();
        for (const auto& [slotId, slot] : aquarium.slots) {
            if (slot.fishId <= 0) continue;
            const ScheduleWork* end = slot.uid > 0 ? endWork(slot.uid) : nullptr;
            const bool running = end && !end->IsEnd();
            // The current time is stored as the point from which the next load resumes collecting,
            // so the seconds before this save are not counted again. A fish without a running end
            // work is kept, with empty times.
            entry.fishDatas.push_back({slot.fishId, running ? DateText::toText(end->StartTime()) : std::string(),
                                       running ? DateText::toText(now) : std::string()});
        }
        record.aquariumDatas.push_back(std::move(entry));
    }
    UserSave::write<UserAquariumData>(eUserDataKey::Aquarium, record);
}

void UserAquarium::saveUnlessLoading() {
    if (m_isLoading)
        m_isDirtyWhileLoading = true;
    else
        saveData();
}

// Removes the aquarium's works and clears its slots, including the bought flag, which setData sets
// again afterwards. The safe's gold is left as it is.
void UserAquarium::resetData(int32_t tableId) {
    Aquarium* aquarium = find(tableId);
    if (aquarium == nullptr) return;
    for (auto& [slotId, slot] : aquarium->slots) {
        scheduler().RemoveScheduleWork(eScheduler::AdsAquariumFeed, tableId);
        // The works are found by uid, so they have to go before the slot that holds the uid is
        // cleared.
        if (slot.uid > 0) {
            scheduler().RemoveScheduleWork(eScheduler::AquariumFishCollect, slot.uid);
            scheduler().RemoveScheduleWork(eScheduler::AquariumFishEnd, slot.uid);
        }
        slot = Slot{};
    }
}

void UserAquarium::resetData() {
    for (auto& [id, aquarium] : m_aquariums) resetData(id);
}

int64_t UserAquarium::getSafeGold(int32_t tableId) const {
    const Aquarium* aquarium = find(tableId);
    return aquarium ? aquarium->safeGold : 0;
}

// Looks at bought slots only, whereas getFishcount counts fish in any slot. An unknown aquarium
// counts as empty.
bool UserAquarium::isFishEmpty(int32_t tableId) const {
    const Aquarium* aquarium = find(tableId);
    if (aquarium == nullptr) return true;
    return std::none_of(aquarium->slots.begin(), aquarium->slots.end(),
                        [](const auto& s) { return s.second.isAquired && s.second.fishId > 0; });
}

int32_t UserAquarium::getSlotCount(int32_t tableId) const {
    const Aquarium* aquarium = find(tableId);
    if (aquarium == nullptr) return 0;
    return static_cast<int32_t>(std::count_if(aquarium->slots.begin(), aquarium->slots.end(),
                                              [](const auto& s) { return s.second.isAquired; }));
}

// Returns a reference, not a copy; it must not be kept across initialize, which clears the
// aquariums. An unknown id gives an empty set of slots.
const UserAquarium::Slots& UserAquarium::getSlotEnumerator(int32_t tableId) const {
    const Aquarium* aquarium = find(tableId);
    return aquarium ? aquarium->slots : noSlots();
}

int32_t UserAquarium::getFishcount(int32_t tableId) const {
    const Aquarium* aquarium = find(tableId);
    if (aquarium == nullptr) return 0;
    return static_cast<int32_t>(std::count_if(aquarium->slots.begin(), aquarium->slots.end(),
                                              [](const auto& s) { return s.second.fishId > 0; }));
}

// Counts slots that are bought and empty. With 5 bought slots and 3 fish, 2 are free, so a count
// of 2 passes and 3 does not.
bool UserAquarium::canAddFish(int32_t tableId, int32_t count) const {
    const Aquarium* aquarium = find(tableId);
    if (aquarium == nullptr) {
        Zelkor::Console::trace("Key not found");
        return false;
    }
    const auto free = std::count_if(aquarium->slots.begin(), aquarium->slots.end(),
                                    [](const auto& s) { return s.second.isAquired && s.second.fishId <= 0; });
    return free >= count;
}

// Puts the fish into the first free bought slot and saves only if that worked; with no free slot
// or no uid left the fish is not added, and the caller is not told. One time is used for both
// works, so that they start together.
void UserAquarium::addFish(int32_t tableId, int32_t fishId) {
    const engine::DateTime now = engine::WallClock::now();
    Aquarium* aquarium = find(tableId);
    if (aquarium == nullptr) return;
    for (auto& [slotId, slot] : aquarium->slots) {
        if (!slot.isAquired || slot.fishId > 0) continue;
        if (placeFish(slot, fishId)) {
            createSFishEndScheduler(tableId, slot.uid, fishId, now);
            createFishCollectScheduler(tableId, slot.uid, fishId, now);
            saveData();
        }
        break;
    }
    scheduler().SyncSchedulerTimes(eScheduler::AquariumFishCollect, now);
}

// Fills free slots in order and saves once at the end. It stops when the ids, the slots or the
// uids run out, and the remaining ids are dropped without notice: of 3 ids with 2 free slots, the
// third is not placed. Ask canAddFish first.
void UserAquarium::addFishes(int32_t tableId, const std::vector<int32_t>& fishIds) {
    const engine::DateTime now = engine::WallClock::now();
    Aquarium* aquarium = find(tableId);
    if (aquarium == nullptr) return;
    std::size_t next = 0;
    for (auto& [slotId, slot] : aquarium->slots) {
        if (next >= fishIds.size()) break;
        if (!slot.isAquired || slot.fishId > 0) continue;
        if (!placeFish(slot, fishIds[next])) break;
        createSFishEndScheduler(tableId, slot.uid, slot.fishId, now);
        createFishCollectScheduler(tableId, slot.uid, slot.fishId, now);
        ++next;
    }
    scheduler().SyncSchedulerTimes(eScheduler::AquariumFishCollect, now);
    saveData();
}

void UserAquarium::removeFish(int32_t tableId, int32_t slotId) {
    Aquarium* aquarium = find(tableId);
    if (aquarium == nullptr) return;
    const auto it = aquarium->slots.find(slotId);
    if (it == aquarium->slots.end()) return;
    Slot& slot = it->second;
    // The works are removed before the uid goes back to the pool; otherwise the next fish to get
    // this uid could meet the timers of the removed one.
    if (slot.uid > 0) {
        scheduler().RemoveScheduleWork(eScheduler::AquariumFishCollect, slot.uid);
        scheduler().RemoveScheduleWork(eScheduler::AquariumFishEnd, slot.uid);
        // An empty slot has no uid to give back: the pool would hand one out twice.
        m_uidPool.push_back(slot.uid);
    }
    slot.fishId = 0;
    slot.uid = 0;
    sortSlot(tableId);
    saveData();
}

// Moves the fish together at the first slots, keeping their order: after removing slot 2 of 3, the
// fish of slot 3 sits in slot 2. The uid moves with the fish, so its works run on undisturbed. A
// caller that holds slot ids must read them again.
void UserAquarium::sortSlot(int32_t tableId) {
    Aquarium* aquarium = find(tableId);
    if (aquarium == nullptr) return;
    std::vector<std::pair<int32_t, int32_t>> fish;  // (fishId, uid) in slot order
    for (auto& [slotId, slot] : aquarium->slots) {
        if (slot.fishId <= 0) continue;
        fish.emplace_back(slot.fishId, slot.uid);
        slot.fishId = 0;
        slot.uid = 0;
    }
    std::size_t next = 0;
    for (auto& [slotId, slot] : aquarium->slots) {
        if (next >= fish.size()) break;
        slot.fishId = fish[next].first;
        slot.uid = fish[next].second;
        ++next;
    }
}

// Buys the first slot not yet bought; no price is taken here. With none left nothing changes,
// though the record is still saved.
void UserAquarium::addSlot(int32_t tableId) {
    Aquarium* aquarium = find(tableId);
    if (aquarium == nullptr) return;
    for (auto& [slotId, slot] : aquarium->slots) {
        if (slot.isAquired) continue;
        slot.isAquired = true;
        break;
    }
    saveData();
}

bool UserAquarium::isMaxSlot(int32_t tableId) const {
    const Aquarium* aquarium = find(tableId);
    if (aquarium == nullptr) {
        Zelkor::Console::trace("Key not found");
        // An unknown aquarium counts as full, so it offers no slot to buy.
        return true;
    }
    return std::all_of(aquarium->slots.begin(), aquarium->slots.end(),
                       [](const auto& s) { return s.second.isAquired; });
}

void UserAquarium::increaseSafeGold(int32_t tableId, int64_t gold) {
    Aquarium* aquarium = find(tableId);
    if (aquarium == nullptr) return;
    // With a limit of 1000 and 950 in the safe, adding 80 gives 1000 and the other 30 are lost.
    // The saturating sum matters because a wrapped, negative one would pass the minimum and
    // replace the safe's gold.
    aquarium->safeGold = std::min(aquarium->maxSafeGold, Saturating::add(aquarium->safeGold, gold));
    saveUnlessLoading();
}

void UserAquarium::collectGold(int32_t tableId) {
    Aquarium* aquarium = find(tableId);
    if (aquarium == nullptr) return;
    const int64_t gold = aquarium->safeGold;
    User::instance().userCurrency().increaseGold(gold);
    // Emptied before the save, so the stored record no longer holds gold that has been paid out.
    aquarium->safeGold = 0;
    saveData();
}

// Serves purely as a timer: its callback does nothing, and saveData stores its start so that a
// load can create it again.
void UserAquarium::createFeedScheduler(int32_t tableId, engine::DateTime start) {
    const auto row = UserSave::findRow<AquariumRow, AquariumTable>(eTable::Aquarium, tableId);
    if (!row) return;
    scheduler().CreateScheduler(eScheduler::AdsAquariumFeed, tableId, start,
                                engine::TimeSpan::fromSeconds(row->feedTime()), [](int32_t) {}, false);
}

void UserAquarium::createSFishEndScheduler(int32_t tableId, int32_t uid, int32_t fishId, engine::DateTime start) {
    (void)tableId;
    const auto row = fishRow(fishId);
    if (!row) return;
    // The callback may run long after this call, so it captures copies of the ids. It holds no
    // slot, since sortSlot can move the fish in the meantime.
    scheduler().CreateScheduler(
        eScheduler::AquariumFishEnd, uid, start, engine::TimeSpan::fromSeconds(row->collectTime()),
        [fishId, uid](int32_t) {
            GameMsgManager::post<MsgUIRefreshAquariumFish>();
            Zelkor::Console::trace("fishId : {0}, fishUID : {1} , FishEnd", fishId, uid);
        },
        false);
}

// Creates the one-second work that pays for the fish. It is created even if the fish has no row
// and therefore got no end work; the first step then finds none and ends the work.
void UserAquarium::createFishCollectScheduler(int32_t tableId, int32_t uid, int32_t fishId,
                                              engine::DateTime start) {
    (void)tableId;
    scheduler().CreateScheduler(
        eScheduler::AquariumFishCollect, uid, start, engine::TimeSpan::fromSeconds(1.0),
        [fishId, uid](int32_t count) { User::instance().userAquarium().collectStep(uid, fishId, count); }, true);
}

// Pays count times the row's collect value: a count of 30 at 5 gold credits 150. Several seconds
// can thus be paid in one step. The gold goes to the earning aquarium, whichever one holds the
// fish, and outside a load each paying step saves the record.
void UserAquarium::collectStep(int32_t uid, int32_t fishId, int32_t count) {
    if (endWork(uid) != nullptr) {
        const auto row = fishRow(fishId);
        const int64_t gold = row ? Saturating::mul(count, row->collect()) : 0;
        increaseSafeGold(kEarningAquariumId, gold);
        Zelkor::Console::trace("fishId : {0}, fishUID {1}, CollectGold : {2}", fishId, uid, gold);
        return;
    }
    // The end work is gone, so the fish has finished earning. This runs from the collect work's
    // own callback, so the work is marked as ended rather than removed here.
    if (ScheduleWork* collect = scheduler().GetScheduleWork(eScheduler::AquariumFishCollect, uid))
        collect->setIsEnd(true);
    Zelkor::Console::trace("fishId : {0}, fishUID : {1} , CollectEnd", fishId, uid);
}

// Catches the timers up after a pause. Unlike setData it runs with the loading flag off, so
// credits made here are saved one by one.
void UserAquarium::syncScheduler() {
    const engine::DateTime now = engine::WallClock::now();
    for (auto& [id, aquarium] : m_aquariums) {
        scheduler().SyncScheduleWork(eScheduler::AdsAquariumFeed, id);
        scheduler().SyncScheduleTime(eScheduler::AdsAquariumFeed, id);
        for (auto& [slotId, slot] : aquarium.slots) {
            if (!slot.isAquired || slot.fishId <= 0 || slot.uid <= 0) continue;
            ScheduleWork* collect = scheduler().GetScheduleWork(eScheduler::AquariumFishCollect, slot.uid);
            const ScheduleWork* end = endWork(slot.uid);
            if (collect == nullptr || end == nullptr) continue;
            // Time past the end earns nothing: with an end at 10:05 and a return at 10:30, the
            // work is synced to 10:05.
            const engine::DateTime syncTime = end->ReachTime() < now ? end->ReachTime() : now;
            collect->SyncWork(syncTime);
            collect->SyncTime(now);
        }
    }
    // Left until every aquarium's collect works are done, since those need to find the end works
    // in order to pay.
    scheduler().SyncSchedulerWorks(eScheduler::AquariumFishEnd);
    scheduler().SyncSchedulerTimes(eScheduler::AquariumFishEnd);
}

// Starts the earning time again for the fish in the aquarium. An end work that still exists is
// reset and its collect work left alone; otherwise both are created anew from the same moment. The
// feed timer also starts from now.
void UserAquarium::reviveScheduler(int32_t tableId) {
    Aquarium* aquarium = find(tableId);
    if (aquarium == nullptr) return;
    const engine::DateTime now = engine::WallClock::now();
    for (auto& [slotId, slot] : aquarium->slots) {
        if (!slot.isAquired || slot.fishId <= 0 || slot.uid <= 0) continue;
        if (ScheduleWork* end = endWork(slot.uid)) {
            end->Reset();
            continue;
        }
        createSFishEndScheduler(tableId, slot.uid, slot.fishId, now);
        createFishCollectScheduler(tableId, slot.uid, slot.fishId, now);
    }
    createFeedScheduler(tableId, now);
    scheduler().SyncSchedulerTimes(eScheduler::AquariumFishCollect, now);
    saveData();
}

// Gives a time only if the current aquarium holds fish and there is either an end work, of any
// aquarium, or gold waiting in the current safe.
std::optional<engine::DateTime> UserAquarium::getNotifyTime() const {
    const int32_t current = User::instance().userInfo().curAquariumId();
    if (getFishcount(current) <= 0) return std::nullopt;
    const Scheduler* ends = scheduler().GetScheduler(eScheduler::AquariumFishEnd);
    if (ends == nullptr) return std::nullopt;
    if (ends->GetScheduleWorkCount() <= 0 && getSafeGold(current) <= 0) return std::nullopt;
    const engine::DateTime now = engine::WallClock::now();
    const int32_t minute = GameTableManager::instance().getCommonIntValue(eCommon::AquariumGoldNotifyTime);
    // The table value is minutes after midnight. A value of 720 means 12:00: asked at 09:00 it
    // gives today, at 15:00 tomorrow.
    engine::DateTime when = now.date().addMinutes(minute);
    if (when < now) when = when.addDays(1);
    return when;
}

}  // namespace tidewake
