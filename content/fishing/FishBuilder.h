#pragma once
// Builds one fish object as its template authors it: the Fish with its table id and the
// swimming values of its size class, a body with a skeleton whose "head" bone sits at the
// snout, and the "animation" loop. Used by the fish templates (the aquarium pools) and by the
// sea map templates, which place fish of their own.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Vector3.h"
#include "game/data/enums/eSizeType.h"
#include "game/fishing/map/Fish.h"

namespace tidewake::content {

struct FishPlacement {
    int32_t tableId = 0;
    eSizeType size = eSizeType::Small;
    engine::Vector3 position;
    int32_t uid = 0;
    Fish::ePatrolType patrolType = Fish::ePatrolType::Random;
};

// The fish object named name under parent (a root without one); the Fish is on the root.
engine::Ref<Fish> buildFish(const std::string& name, const FishPlacement& placement, engine::Transform* parent = nullptr);

}  // namespace tidewake::content
