#pragma once
// Builds one floating chest as the chest templates author it: the Chest with its kind and uid,
// a trigger box the hook and the boat touch, and the visible root that tilts.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "game/fishing/map/Chest.h"

namespace tidewake::content {

engine::Ref<Chest> buildChest(eChest kind, int32_t uid, engine::Vector3 position, engine::Transform* parent = nullptr);

}  // namespace tidewake::content
