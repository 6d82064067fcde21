#pragma once
// The bones of one skeleton instance. A Bone is a handle (the animation component plus the bone's
// index): it may be kept across frames, reads as invalid once the component is gone, and its
// world position goes through the object's transform hierarchy, so a negative scale (a flip)
// mirrors the bone offsets.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

namespace engine {

class SkeletonAnimation;

class Bone {
public:
    Bone() = default;
    Bone(Ref<SkeletonAnimation> owner, int32_t index) : m_owner(owner), m_index(index) {}

    // A bone of a live skeleton whose data has this index.
    bool isValid() const;
    explicit operator bool() const { return isValid(); }
    // The bone's name; empty when invalid.
    std::string name() const;
    // Position under the skeleton's root, in the root's local space.
    Vector3 skeletonPosition() const;
    // World position through the transform of the skeleton's object. Throws NullReference when
    // the skeleton is gone; the root's position for a bone the data lacks.
    Vector3 worldPosition() const;

private:
    Ref<SkeletonAnimation> m_owner;
    int32_t m_index = -1;
};

class Skeleton {
public:
    explicit Skeleton(SkeletonAnimation& owner) : m_owner(&owner) {}

    // The bone of that name, or an invalid handle (logged as an engine error).
    Bone findBone(std::string_view name) const;
    // Number of bones in the data (0 without data).
    int32_t boneCount() const;

private:
    SkeletonAnimation* m_owner;
};

}  // namespace engine
