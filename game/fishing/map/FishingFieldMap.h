#pragma once
// The sea's field map, from the map's template: sets up every fish and chest placed in it, hides
// fish the camera cannot see and updates the visible ones.

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/CullingGroup.h"
#include "game/fishing/map/Fish.h"
#include "game/fishing/map/Chest.h"
#include "game/fishing/map/FieldMap.h"

namespace tidewake {

class FishingFieldMap : public FieldMap {
public:
    using FieldMap::Dispose;
    // Radius of each fish's visibility sphere.
    static constexpr float kCullRadius = 2.0f;

    // The sea map of the play scene while "Play" is current, else empty.
    static engine::Ref<FishingFieldMap> current();

    // Fish, chests, then the visibility spheres.
    void initialize() override;
    // Updates every shown fish and moves its sphere along.
    void update() override;
    void Dispose(bool disposing) override;

    // The fish or chest with that uid, or empty.
    engine::Ref<Fish> getFish(int32_t uid) const;
    engine::Ref<Chest> getChest(int32_t uid) const;
    // Fish in set-up order.
    const std::vector<engine::Ref<Fish>>& fishes() const { return m_cullFishes; }
    int32_t chestCount() const { return static_cast<int32_t>(m_chests.size()); }
    // The visibility facility (null before set-up and after dispose).
    engine::CullingGroup* cullingGroup() const { return m_cullingGroup.get(); }

    void onDestroy() override;

private:
    void initializeFish();
    void initializeChest();
    void initializeCulling();
    void onChange(const engine::CullingGroupEvent& ev) { cullFish(ev); }
    void cullFish(const engine::CullingGroupEvent& ev);

    std::map<int32_t, engine::Ref<Fish>> m_fishes;
    std::map<int32_t, engine::Ref<Chest>> m_chests;
    std::unique_ptr<engine::CullingGroup> m_cullingGroup;
    // Same order: set-up order of the fish.
    std::vector<engine::Ref<Fish>> m_cullFishes;
    std::vector<engine::BoundingSphere> m_bounds;
    bool m_disposed = false;
};

}  // namespace tidewake
