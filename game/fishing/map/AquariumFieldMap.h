#pragma once
// The aquarium's field map: one pooled fish for each filled slot of an aquarium, patrolling.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/fishing/map/Fish.h"
#include "game/fishing/map/FieldMap.h"

namespace tidewake {

class AquariumFieldMap : public FieldMap {
public:
    using FieldMap::Dispose;

    // Takes a fish from its pool for each slot of the aquarium that holds one, in slot order.
    void setMap(int32_t aquariumId);
    // Every fish's update, in order.
    void update() override;
    // Sends the first fish of that slot back to its pool; nothing without one.
    void removeFish(int32_t slotUID);
    // Every fish back to its pool, then the map's object is destroyed.
    void Dispose(bool disposing) override;

    const std::vector<engine::Ref<Fish>>& fishes() const { return m_fishes; }

private:
    std::vector<engine::Ref<Fish>> m_fishes;
};

}  // namespace tidewake
