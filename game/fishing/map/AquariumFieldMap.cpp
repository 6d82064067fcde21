// The maps and what lives on them: field maps, background, parallax, fish, chests at sea.
#include "game/fishing/map/AquariumFieldMap.h"

#include <algorithm>
#include <string>

#include "engine/resources/Resources.h"
#include "framework/console/Console.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/player/user/User.h"
#include "game/services/pool/GamePoolManager.h"

namespace tidewake {

// Fish are added to those the map already holds. Empty slots and slots whose fish has no Fish row
// are skipped without a message.
void AquariumFieldMap::setMap(int32_t aquariumId) {
    engine::Ref<GamePoolManager> pools = GamePoolManager::instance();
    const GameTableManager& tables = GameTableManager::instance();
    for (const auto& [slotId, slot] : User::instance().userAquarium().getSlotEnumerator(aquariumId)) {
        if (slot.fishId <= 0) continue;
        auto row = tables.getRow<FishRow>(eTable::Fish, slot.fishId);
        if (!row) continue;
        // The pool is named after the file name of the row's resource, so the pools must be
        // registered under that same name.
        const std::string poolName = engine::Resources::fileName(tables.getResourceFileName(row->resId()));
        engine::Ref<Fish> fish = pools ? pools->pop<Fish>(poolName) : engine::Ref<Fish>();
        // A pool that gives none leaves that slot's fish out rather than the whole aquarium.
        if (!fish) {
            Zelkor::Console::error("Failed setMap(), no {0} fish for slot {1}", poolName, slot.uid);
            continue;
        }
        // A pooled fish keeps the heading of its last use, and initialize sets its position but
        // not its rotation.
        fish->transform().setRotation(engine::Quaternion::identity());
        FishCreateData createData;
        createData.createType = FishCreateData::eCreateType::Aquarium;
        // removeFish finds the fish by this uid later.
        createData.slotFishUID = slot.uid;
        fish->initialize(createData);
        // Has to follow initialize, which ends by setting None, a state in which the fish would
        // not move.
        fish->setStateCase(Fish::eState::Patrol);
        m_fishes.push_back(fish);
    }
}

void AquariumFieldMap::update() {
    // Indexing with a fresh size check each time stays valid if the list changes during an update,
    // where an iterator would not.
    for (std::size_t i = 0; i < m_fishes.size(); ++i)
        if (Fish* fish = m_fishes[i].get()) fish->update();
}

void AquariumFieldMap::removeFish(int32_t slotUID) {
    auto it = std::find_if(m_fishes.begin(), m_fishes.end(),
                           [slotUID](const engine::Ref<Fish>& f) { return f && f->slotFishUID() == slotUID; });
    if (it == m_fishes.end()) return;
    // This copy keeps a reference through the erase, so the fish can be disposed of after it has
    // left the list.
    engine::Ref<Fish> fish = *it;
    m_fishes.erase(it);
    fish->Dispose();
}

void AquariumFieldMap::Dispose(bool disposing) {
    if (disposing) {
        // The list is emptied before the first Dispose, so a removeFish call made during the loop
        // finds nothing and no fish is released twice.
        std::vector<engine::Ref<Fish>> fishes = std::move(m_fishes);
        m_fishes.clear();
        for (engine::Ref<Fish>& fish : fishes)
            if (Fish* f = fish.get()) f->Dispose();
    }
    // Comes last because it destroys the map's own object.
    FieldMap::Dispose(disposing);
}

}  // namespace tidewake
