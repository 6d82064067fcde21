/*
 * Holds at most one field map and one background map and swaps them as a pair. Both setters
 * dispose the old pair first, then instantiate templates under this object's transform and
 * initialise what was built. The aquarium sets no background and a template may fail to load, so
 * the calls passed on to a map test for it first.
 */
#include "game/fishing/map/MapManager.h"

#include <string>

#include "game/services/resource/ResourceManager.h"
#include "framework/console/Console.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/MapTable.h"
#include "game/fishing/map/AquariumFieldMap.h"

namespace tidewake {

namespace {
template <class T>
engine::Ref<T> instantiateUnder(const std::string& path, engine::Transform& parent) {
    engine::Ref<ResourceManager> resources = ResourceManager::instance();
    return resources ? resources->instantiate<T>(path, &parent) : engine::Ref<T>();
}
}  // namespace

void MapManager::disposeMaps() {
    if (FieldMap* field = m_fieldMap.get()) field->Dispose();
    if (BgMap* bg = m_bgMap.get()) bg->Dispose();
    // Emptied so that later updates do not reach a disposed map and a second dispose finds nothing
    // to do.
    m_fieldMap = nullptr;
    m_bgMap = nullptr;
}

void MapManager::setMap(int32_t mapId) {
    disposeMaps();
    const GameTableManager& tables = GameTableManager::instance();
    auto row = tables.getRow<MapRow>(eTable::Map, mapId);
    // The old maps are already gone here, so an id without a row leaves no maps.
    if (!row) return;
    m_fieldMap = instantiateUnder<FieldMap>(tables.getResourceFullPath(row->fishMapResId()), transform());
    m_bgMap = instantiateUnder<BgMap>(tables.getResourceFullPath(row->bgMapResId()), transform());
    if (FieldMap* field = m_fieldMap.get()) field->initialize();
    if (BgMap* bg = m_bgMap.get()) bg->initialize();
}

void MapManager::setAquarium(int32_t aquariumId) {
    disposeMaps();
    engine::Ref<AquariumFieldMap> map = instantiateUnder<AquariumFieldMap>(kAquariumFieldMapPath, transform());
    m_fieldMap = map;
    if (!map) return;
    map->initialize();
    // The aquarium's content goes in only after initialize() has run on the new map.
    map->setMap(aquariumId);
}

void MapManager::removeAquariumFish(int32_t slotUID) {
    if (engine::Ref<AquariumFieldMap> map = getFieldMap<AquariumFieldMap>()) map->removeFish(slotUID);
}

engine::Rect MapManager::getFieldArea() const {
    const FieldMap* field = m_fieldMap.get();
    return field ? field->fieldArea() : engine::Rect();
}

void MapManager::update() {
    if (FieldMap* field = m_fieldMap.get()) field->update();
}

void MapManager::lateUpdate() {
    if (BgMap* bg = m_bgMap.get()) bg->update();
}

void MapManager::Dispose() { disposeMaps(); }

}  // namespace tidewake
