#pragma once
// The boats the player owns and the one equipped (saved under "Boat").

#include <cstdint>
#include <map>
#include <memory>

#include "game/data/records/UserBoatData.h"

namespace tidewake {

class UserBoat {
public:
    struct Boat {
        bool isAcquired = false;
    };
    using Boats = std::map<int32_t, Boat>;

    // One entry per boat row; boat 1 owned and equipped.
    void initialize();
    // With a record: nothing owned, then every saved known boat owned; the equipped id from the
    // record, or boat 1 (logged) when the table has no such row.
    void setData(const std::shared_ptr<UserBoatData::Data>& data);
    void saveData() const;
    // Nothing owned.
    void resetData();
    // A known boat becomes owned; status recomputed; saved.
    void acquire(int32_t tableId);
    bool isAcquired(int32_t tableId) const;
    // Equips the boat (a negative id does nothing): status, shop, sailing limit, hold, rig; saved.
    void equip(int32_t tableId);
    int32_t equipId() const { return m_equipId; }
    const Boats& getBoatsEnumerator() const { return m_boats; }
    // Some boat not owned costs no more than the current gold.
    bool canAcquires() const;

private:
    int32_t m_equipId = 0;
    Boats m_boats;
};

}  // namespace tidewake
