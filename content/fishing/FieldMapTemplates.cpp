// The field maps: "Map/FishingFieldMap/FishingFieldMapNN" with the fish and chests of each sea
// map, and "Map/AquariumFieldMap/AquariumFieldMap". Fish of a map are placed by their rank in
// the map's fish list: small fish shallow and near the port, bigger ones deeper and farther out,
// within the boat's range and the line's reach on that map. Every life area lies under water
// (its centre at least its half height below y = 0), uids are unique per map.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "content/ContentParts.h"
#include "content/TemplateRegistration.h"
#include "content/fishing/ChestBuilder.h"
#include "content/fishing/FishBuilder.h"
#include "content/fishing/FishKinds.h"
#include "engine/core/World.h"
#include "engine/resources/Templates.h"
#include "game/fishing/area/WaterCulling.h"
#include "game/fishing/map/AquariumFieldMap.h"
#include "game/fishing/map/FishingFieldMap.h"
#include "game/fishing/map/MapManager.h"

namespace tidewake::content {

namespace {

using engine::Vector3;

struct SeaMap {
    std::string name;
    int32_t firstFish, lastFish;  // Fish rows living here
    float nearX, farX;            // where the fish spread along the strip
    float shallow, deep;          // centre depths (negative y) of the first and last fish
    std::vector<std::pair<eChest, float>> chests;  // kind and x of each floating chest
};

// Copies of one kind by size: shoals of small fish, lone giants.
int32_t copiesOf(eSizeType size) {
    switch (size) {
        case eSizeType::Small: return 4;
        case eSizeType::Large: return 3;
        case eSizeType::Big: return 3;
        default: return 2;
    }
}

float lifeHalfHeight(eSizeType size) {
    switch (size) {
        case eSizeType::Large: return 2.5f;
        case eSizeType::Big: return 3.0f;
        case eSizeType::Huge: return 3.5f;
        // Small fish keep to a thin band under the surface, where the first casts sink.
        default: return 1.25f;
    }
}

engine::Ref<engine::SceneObject> buildSeaMap(const SeaMap& map) {
    engine::Ref<engine::SceneObject> root = engine::World::createObject(map.name);
    engine::Ref<FishingFieldMap> field = root->addComponent<FishingFieldMap>();
    const float bottom = map.deep - 6.0f;
    field->m_fieldArea = engine::Rect(map.nearX - 8.0f, bottom, map.farX - map.nearX + 16.0f, -bottom);
    engine::World::createObject("WaterCulling", &root->transform())->addComponent<WaterCulling>();

    engine::Ref<engine::SceneObject> fishRoot = engine::World::createObject("Fish", &root->transform());
    const int32_t kinds = map.lastFish - map.firstFish + 1;
    int32_t uid = 0;
    for (int32_t k = 0; k < kinds; ++k) {
        const FishKind& kind = kFishKinds[static_cast<std::size_t>(map.firstFish - 1 + k)];
        const float rank = kinds > 1 ? static_cast<float>(k) / static_cast<float>(kinds - 1) : 0.0f;
        // The long strips of the far maps hold twice the shoals.
        const int32_t copies = copiesOf(kind.size) * (map.farX - map.nearX >= 90.0f ? 2 : 1);
        for (int32_t c = 0; c < copies; ++c) {
            // Copies of a kind spread over a stretch of the strip around the kind's place.
            const float spread = (map.farX - map.nearX) * 0.35f;
            const float offset = copies > 1 ? (static_cast<float>(c) / static_cast<float>(copies - 1) - 0.5f) * spread : 0.0f;
            const float x = std::clamp(map.nearX + rank * (map.farX - map.nearX) + offset, map.nearX, map.farX);
            const float depth = map.shallow + rank * (map.deep - map.shallow) - 0.6f * static_cast<float>(c % 2);
            const float y = std::min(depth, -lifeHalfHeight(kind.size));
            FishPlacement placement;
            placement.tableId = kind.tableId;
            placement.size = kind.size;
            placement.position = Vector3(x, y, 0.0f);
            placement.uid = ++uid;
            buildFish(std::string(kind.name) + "_" + std::to_string(uid), placement, &fishRoot->transform());
        }
    }

    engine::Ref<engine::SceneObject> chestRoot = engine::World::createObject("Chest", &root->transform());
    int32_t chestUid = 0;
    for (const auto& [kind, x] : map.chests) buildChest(kind, ++chestUid, Vector3(x, 0.0f, 0.0f), &chestRoot->transform());
    return root;
}

engine::Ref<engine::SceneObject> buildAquariumMap() {
    engine::Ref<engine::SceneObject> root = engine::World::createObject("AquariumFieldMap");
    engine::Ref<AquariumFieldMap> field = root->addComponent<AquariumFieldMap>();
    // The tank as the aquarium camera frames it.
    field->m_fieldArea = engine::Rect(-7.0f, -4.0f, 14.0f, 7.0f);
    return root;
}

}  // namespace


void registerFieldMapTemplates() {
    const std::vector<SeaMap> maps{
        // Sunny Cove: the first cast (x 7..13 with the starting line) finds small fish near the top.
        {"FishingFieldMap01", 1, 10, 8.0f, 44.0f, -2.0f, -6.0f,
         {{eChest::Silver, 11.0f}, {eChest::Silver, 24.0f}, {eChest::Silver, 36.0f}, {eChest::Gold, 42.0f}}},
        {"FishingFieldMap02", 11, 20, 12.0f, 75.0f, -3.0f, -9.0f,
         {{eChest::Silver, 15.0f}, {eChest::Silver, 34.0f}, {eChest::Gold, 50.0f}, {eChest::Silver, 62.0f},
          {eChest::Gold, 72.0f}}},
        {"FishingFieldMap03", 21, 30, 16.0f, 115.0f, -3.5f, -12.0f,
         {{eChest::Silver, 20.0f}, {eChest::Silver, 48.0f}, {eChest::Gold, 70.0f}, {eChest::Silver, 92.0f},
          {eChest::Gold, 110.0f}}},
        {"FishingFieldMap04", 31, 38, 20.0f, 148.0f, -4.0f, -16.0f,
         {{eChest::Silver, 26.0f}, {eChest::Gold, 60.0f}, {eChest::Silver, 95.0f}, {eChest::Gold, 130.0f},
          {eChest::Gold, 146.0f}}},
    };
    for (const SeaMap& map : maps) addTemplate("Map/FishingFieldMap/" + map.name, [map] { return buildSeaMap(map); });
    addTemplate(MapManager::kAquariumFieldMapPath, [] { return buildAquariumMap(); });
    addTemplate("Chest/ChestSilver", [] {
        return engine::Ref<engine::SceneObject>(&buildChest(eChest::Silver, 0, Vector3::zero())->sceneObject());
    });
    addTemplate("Chest/ChestGold", [] {
        return engine::Ref<engine::SceneObject>(&buildChest(eChest::Gold, 0, Vector3::zero())->sceneObject());
    });
}

}  // namespace tidewake::content
