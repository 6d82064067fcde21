#pragma once
// The fish book (saved under "Catalog"): every fish kind ever caught, in the order first caught.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/data/records/UserCatalogData.h"

namespace tidewake {

class UserCatalog {
public:
    void initialize() {}
    // With a record: the book refilled from the saved ids in order.
    void setData(const std::shared_ptr<UserCatalogData::Data>& data);
    void saveData() const;

    int32_t count() const { return static_cast<int32_t>(m_fishIds.size()); }
    // The fish table's active rows.
    int32_t maxCount() const;
    // Records a new kind (saved); the first catch of a map's opening fish acquires that map.
    // Every catch is reported to the caught-fish achievement.
    void addFish(int32_t fishId);
    bool containFish(int32_t fishId) const;
    const std::vector<int32_t>& getEnumerator() const { return m_fishIds; }

private:
    // Acquires every map not owned whose opening fish is fishId, and tells the map list.
    static void openMapsOf(int32_t fishId);

    std::vector<int32_t> m_fishIds;
};

}  // namespace tidewake
