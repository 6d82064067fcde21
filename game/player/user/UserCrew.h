#pragma once
// The crew members the player owns and the one equipped (saved under "Crew").

#include <cstdint>
#include <map>
#include <memory>

#include "game/data/records/UserCrewData.h"

namespace tidewake {

class UserCrew {
public:
    struct Crew {
        bool isAcquired = false;
    };
    using Crews = std::map<int32_t, Crew>;

    // One entry per crew row; crew member 1 owned and equipped.
    void initialize();
    // With a record: nothing owned, then every saved known crew member owned; the equipped id
    // from the record, or crew member 1 (logged) when the table has no such row.
    void setData(const std::shared_ptr<UserCrewData::Data>& data);
    void saveData() const;
    // Nothing owned.
    void resetData();
    // A known crew member becomes owned; status recomputed; saved.
    void acquire(int32_t tableId);
    bool isAcquired(int32_t tableId) const;
    // Equips the crew member (the id is not checked): shop and rig told, status, saved.
    void equip(int32_t tableId);
    int32_t equipId() const { return m_equipId; }
    const Crews& getCrewsEnumerator() const { return m_crews; }

private:
    int32_t m_equipId = 0;
    Crews m_crews;
};

}  // namespace tidewake
