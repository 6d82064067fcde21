#pragma once
// The chests the player has fished up and not yet emptied (saved under "Chest"). Each held chest
// has a uid from a pool of 20, stable only within a run: loading re-numbers them from 1.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>

#include "game/data/records/UserChestData.h"

namespace tidewake {

class UserChest {
public:
    static constexpr int32_t PoolSize = 20;

    // Who hears that a held chest was removed (the play HUD's chest strip registers itself at
    // start-up), so the player's state knows no HUD; nullptr for none.
    using RemovedListener = void (*)(int32_t uid);
    static void setRemovedListener(RemovedListener listener) { s_removedListener = listener; }

    struct Chest {
        // eChest: Silver 1, Gold 2.
        int32_t tableId = 0;
        int32_t uid = 0;
        // The rewarded option item, or 0.
        int32_t itemId = 0;
        // The rewarded gold, or 0.
        int32_t rewardCount = 0;
        bool isOpened = false;
    };
    using Chests = std::map<int32_t, Chest>;

    // The held-chest limit from Common MaxChest (at most PoolSize); the uid pool filled.
    void initialize();
    // The pool emptied and refilled with 1..PoolSize.
    void initializeUIdPool();
    // With a record: the pool refilled, the chests re-created in order, at most the limit; a
    // chest whose table id has no row is dropped (logged).
    void setData(const std::shared_ptr<UserChestData::Data>& data);
    void saveData() const;

    // Adds an unopened chest under the pool's next uid and saves; false with uid 0 when the
    // limit is reached or the pool is empty (logged).
    bool acquireChest(int32_t tableId, int32_t& uid, int32_t itemId, int32_t rewardCount);
    // Removes a held chest, gives its uid back to the pool, saves; uid <= 0 fails the assertion.
    void removeChest(int32_t uid);
    const Chests& getEnumerator() const { return m_chests; }
    // The chest, or nullptr.
    const Chest* getChest(int32_t uid) const;
    int32_t getTableId(int32_t uid) const;
    bool isOpened(int32_t uid) const;
    // A held chest: the flag set and saved.
    void setOpened(int32_t uid, bool isOpen);
    int32_t maxChest() const { return m_maxChest; }

private:
    // Adds a chest under the next uid; 0 (logged) when the pool is empty.
    int32_t addChest(int32_t tableId, int32_t itemId, int32_t rewardCount, bool isOpened);

    std::deque<int32_t> m_uidPool;
    int32_t m_maxChest = 0;
    Chests m_chests;
    static inline RemovedListener s_removedListener = nullptr;
};

}  // namespace tidewake
