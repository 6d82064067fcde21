#pragma once
// What a behaviour learns of a collision: the other side's collider, body (empty when static),
// object and layer, and the contact normal pointing from the other side towards this one (zero
// on exit).

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;

struct Collision {
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Ref<SceneObject> gameObject;
    int32_t layer = 0;
    Vector3 normal;
};

}  // namespace engine
