#include "game/fishing/map/AquariumFieldMap.h"

#include <algorithm>

namespace tidewake {

void AquariumFieldMap::setMap(int32_t aquariumId) {
    (void)aquariumId;
    // UserAquarium's slots and the game's pools (GamePoolManager) are not on main yet.
}

void AquariumFieldMap::update() {
    for (std::size_t i = 0; i < m_fishes.size(); ++i)
        if (Fish* fish = m_fishes[i].get()) fish->update();
}

void AquariumFieldMap::removeFish(int32_t slotUID) {
    auto it = std::find_if(m_fishes.begin(), m_fishes.end(),
                           [slotUID](const engine::Ref<Fish>& f) { return f && f->slotFishUID() == slotUID; });
    if (it == m_fishes.end()) return;
    engine::Ref<Fish> fish = *it;
    m_fishes.erase(it);
    fish->Dispose();
}

void AquariumFieldMap::Dispose(bool disposing) {
    if (disposing) {
        std::vector<engine::Ref<Fish>> fishes = std::move(m_fishes);
        m_fishes.clear();
        for (engine::Ref<Fish>& fish : fishes)
            if (Fish* f = fish.get()) f->Dispose();
    }
    FieldMap::Dispose(disposing);
}

}  // namespace tidewake
