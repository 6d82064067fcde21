#pragma once
// Loads and drives the field map (the water with its fish and, at sea, its chests) and, at sea,
// the background map with its parallax layers. On the play and aquarium scenes.

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Rect.h"
#include "game/fishing/map/BgMap.h"
#include "game/fishing/map/FieldMap.h"

namespace tidewake {

class MapManager : public engine::Behaviour {
public:
    static constexpr const char* kAquariumFieldMapPath = "Map/AquariumFieldMap/AquariumFieldMap";

    // Does nothing (the aquarium scene calls it).
    void initialize() {}
    // Replaces the maps with the sea map of that Map row: field and background templates.
    void setMap(int32_t mapId);
    // Replaces the maps with the aquarium field map filled from that aquarium.
    void setAquarium(int32_t aquariumId);
    // The aquarium field map's removeFish; nothing at sea.
    void removeAquariumFish(int32_t slotUID);
    // The field map's area; all zero without a field map.
    engine::Rect getFieldArea() const;
    // The field map when it is a T, else empty.
    template <class T>
    engine::Ref<T> getFieldMap() const {
        return engine::Ref<T>(dynamic_cast<T*>(m_fieldMap.get()));
    }
    // The field map's update (once a frame).
    void update();
    // The background map's update (late in the frame, after the camera).
    void lateUpdate();
    // Disposes both maps.
    void Dispose();

    engine::Ref<BgMap> bgMap() const { return m_bgMap; }

private:
    void disposeMaps();

    engine::Ref<FieldMap> m_fieldMap;
    engine::Ref<BgMap> m_bgMap;
};

}  // namespace tidewake
