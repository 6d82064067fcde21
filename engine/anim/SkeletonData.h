#pragma once
// Authored data of a 2D skeleton, shared by every instance: bones (a name, a parent and an offset
// from it; the first level hangs under the skeleton's root, the object's transform) and
// animations (a duration and named events at times). Bones do not move in this stand-in: an
// animation is its timing and events.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Vector3.h"

namespace engine {

struct SkeletonEvent {
    std::string name;
    // Seconds from the start of the animation, 0..duration.
    float time = 0.0f;
};

struct SkeletonClip {
    std::string name;
    // Seconds; 0 is allowed (it completes on the first advance).
    float duration = 0.0f;
    // Ordered by time (kept stable for equal times).
    std::vector<SkeletonEvent> events;
};

struct BoneData {
    std::string name;
    // Index of the parent bone, -1 under the root.
    int32_t parent = -1;
    // Local position under the parent bone (or the root), in the skeleton's units.
    Vector3 offset;
};

class SkeletonData {
public:
    explicit SkeletonData(std::string name = {}) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    // Adds a bone under the named parent (empty: under the root). Refused with an error (false)
    // for an empty or repeated name or an unknown parent.
    bool addBone(std::string name, std::string_view parent, Vector3 offset);
    // Adds an animation; its events are put in time order. Refused with an error (false) for an
    // empty or repeated name, a negative or non-finite duration, or an event outside 0..duration.
    bool addAnimation(std::string name, float duration, std::vector<SkeletonEvent> events = {});

    // The animation of that name, or nullptr.
    const SkeletonClip* findAnimation(std::string_view name) const;
    // Index of the bone of that name, or -1.
    int32_t findBoneIndex(std::string_view name) const;
    const std::vector<BoneData>& bones() const { return m_bones; }
    const std::vector<SkeletonClip>& animations() const { return m_animations; }
    // Position of a bone under the root (the offsets of its chain summed); zero out of range.
    Vector3 bonePosition(int32_t index) const;

private:
    std::string m_name;
    std::vector<BoneData> m_bones;
    std::vector<SkeletonClip> m_animations;
};

}  // namespace engine
