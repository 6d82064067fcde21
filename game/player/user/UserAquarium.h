#pragma once
// The player's aquariums (saved under "Aquarium"). Slots are bought one after another; a fish in
// a slot earns gold every second into the aquarium's safe (up to its limit) while its productive
// time lasts, then idles until the aquarium is fed. The timing lives in the wall-clock scheduler,
// which keeps works only in memory: the record holds the times needed to rebuild and catch them
// up on load.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/text/DateTime.h"
#include "game/data/records/UserAquariumData.h"

namespace tidewake {

class UserAquarium {
public:
    // Fish uids for all aquariums together.
    static constexpr int32_t PoolSize = 30;

    struct Slot {
        // The slot is bought.
        bool isAquired = false;
        // The fish's scheduler key; 0 = none.
        int32_t uid = 0;
        // 0 = empty.
        int32_t fishId = 0;
    };
    using Slots = std::map<int32_t, Slot>;
    struct Aquarium {
        int32_t tableId = 0;
        int64_t maxSafeGold = 0;
        int64_t safeGold = 0;
        Slots slots;
    };

    // The uid pool filled; one aquarium per row with its default slots bought, safe 0.
    void initialize();
    void initializeUIdPool();
    // Loads the record and rebuilds and catches up the works (the gold earned while away is
    // credited; the part is saved once at the end when it was).
    void setData(const std::shared_ptr<UserAquariumData::Data>& data);
    // The record, with the works' start times and now as the moment of saving.
    void saveData() const;
    // Removes the aquarium's works, empties and un-buys its slots.
    void resetData(int32_t tableId);
    void resetData();

    int64_t getSafeGold(int32_t tableId) const;
    // No bought slot holds a fish; true for a missing aquarium.
    bool isFishEmpty(int32_t tableId) const;
    int32_t getSlotCount(int32_t tableId) const;
    // The slots by id; empty for a missing aquarium.
    const Slots& getSlotEnumerator(int32_t tableId) const;
    int32_t getFishcount(int32_t tableId) const;
    // At least count bought slots are empty.
    bool canAddFish(int32_t tableId, int32_t count) const;
    // Places the fish in the first bought empty slot with fresh works, saves; then every fish
    // starts a fresh second.
    void addFish(int32_t tableId, int32_t fishId);
    void addFishes(int32_t tableId, const std::vector<int32_t>& fishIds);
    // Takes the slot's fish out (works removed, uid back), packs the slots, saves.
    void removeFish(int32_t tableId, int32_t slotId);
    // Packs the fish, in order and with their uids, into the first slots.
    void sortSlot(int32_t tableId);
    // Buys the first slot not bought; saves.
    void addSlot(int32_t tableId);
    bool isMaxSlot(int32_t tableId) const;
    // Safe := min(limit, safe + gold); saved.
    void increaseSafeGold(int32_t tableId, int64_t gold);
    // Pays the safe into the gold and empties it; saved.
    void collectGold(int32_t tableId);

    void createFeedScheduler(int32_t tableId, engine::DateTime start);
    void createSFishEndScheduler(int32_t tableId, int32_t uid, int32_t fishId, engine::DateTime start);
    void createFishCollectScheduler(int32_t tableId, int32_t uid, int32_t fishId, engine::DateTime start);
    // Catch-up after time away: earnings up to each fish's end, never beyond.
    void syncScheduler();
    // Feeding: every fish productive again from now, the feed cool-down started; saved.
    void reviveScheduler(int32_t tableId);
    // When the aquarium-gold notification should come, if one is due.
    std::optional<engine::DateTime> getNotifyTime() const;

    const std::map<int32_t, Aquarium>& getEnumerator() const { return m_aquariums; }

private:
    Aquarium* find(int32_t tableId);
    const Aquarium* find(int32_t tableId) const;
    // The pool's next uid; 0 (logged) when it is empty.
    int32_t takeUid();
    // Places a fish in the slot with a uid; false (nothing changed) without a uid.
    bool placeFish(Slot& slot, int32_t fishId);
    // The collect work's reach: pays while the fish's end work is held, else ends itself.
    void collectStep(int32_t uid, int32_t fishId, int32_t count);
    void saveUnlessLoading();

    std::deque<int32_t> m_uidPool;
    std::map<int32_t, Aquarium> m_aquariums;
    // Saves are held back while a record loads and written once at its end.
    bool m_isLoading = false;
    bool m_isDirtyWhileLoading = false;
};

}  // namespace tidewake
