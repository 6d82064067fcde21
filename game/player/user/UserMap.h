#pragma once
// The sea maps the player owns, which were entered, and the current one (saved under "Map").

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/data/records/UserMapData.h"

namespace tidewake {

class UserMap {
public:
    struct Map {
        bool isAcquired = false;
        // The player has sailed into it.
        bool isEntry = false;
    };
    using Maps = std::map<int32_t, Map>;

    // One entry per map row; map 1 owned, entered and current.
    void initialize();
    // With a record: nothing owned, then each saved known map owned with its entered flag; the
    // current map from the record when it is a map row, else map 1 (logged when it was set).
    void setData(const std::shared_ptr<UserMapData::Data>& data);
    void saveData() const;
    // Nothing owned (entered flags stay); current map 1.
    void resetData();

    int32_t curMapId() const { return m_curMapId; }
    // Sets the current map and saves.
    void setCurMapId(int32_t value);
    // A known map becomes owned; saved.
    void acquire(int32_t tableId);
    bool isAcquired(int32_t tableId) const;
    // The owned map ids in map order.
    std::vector<int32_t> getAcquired() const;
    // A known map is marked entered; saved.
    void entry(int32_t tableId);
    bool isEntry(int32_t tableId) const;
    const Maps& getEnumerator() const { return m_maps; }

private:
    Maps m_maps;
    int32_t m_curMapId = 0;
};

}  // namespace tidewake
