/*
 * Builds and queries a skeleton's bones and animations. Both add methods finish their checks
 * before they append, so a refused call logs an error and leaves the data as it was. Bones refer
 * to their parent by index into the same vector, which stays valid because bones are only ever
 * appended.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

bool SkeletonData::addBone(std::string name, std::string_view parent, Vector3 offset) {
    if (name.empty() || findBoneIndex(name) >= 0) {
        Log::error("Skeleton '" + m_name + "': bone name '" + name + "' is empty or already used");
        return false;
    }
    int32_t parentIndex = -1;
    if (!parent.empty()) {
        // The parent has to be added first, so its index is lower than the new bone's;
        // bonePosition needs this for its walk to end.
        parentIndex = findBoneIndex(parent);
        if (parentIndex < 0) {
            Log::error("Skeleton '" + m_name + "': parent bone '" + std::string(parent) + "' not found");
            return false;
        }
    }
    m_bones.push_back(BoneData{std::move(name), parentIndex, offset});
    return true;
}

bool SkeletonData::addAnimation(std::string name, float duration, std::vector<SkeletonEvent> events) {
    if (name.empty() || findAnimation(name)) {
        Log::error("Skeleton '" + m_name + "': animation name '" + name + "' is empty or already used");
        return false;
    }
    // NaN fails the >= test and is refused through the negation; isfinite then catches infinity.
    if (!(duration >= 0.0f) || !std::isfinite(duration)) {
        Log::error("Skeleton '" + m_name + "': animation '" + name + "' has a bad duration");
        return false;
    }
    for (const SkeletonEvent& e : events)
        if (!(e.time >= 0.0f && e.time <= duration)) {
            Log::error("Skeleton '" + m_name + "': event '" + e.name + "' of '" + name +
                       "' is outside the animation");
            return false;
        }
    std::stable_sort(events.begin(), events.end(),
                     [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
    m_animations.push_back(SkeletonClip{std::move(name), duration, std::move(events)});
    return true;
}

// The pointer goes into m_animations, so a later addAnimation can leave it dangling when the
// vector grows.
const SkeletonClip* SkeletonData::findAnimation(std::string_view name) const {
    for (const SkeletonClip& a : m_animations)
        if (a.name == name) return &a;
    return nullptr;
}

int32_t SkeletonData::findBoneIndex(std::string_view name) const {
    for (std::size_t i = 0; i < m_bones.size(); ++i)
        if (m_bones[i].name == name) return static_cast<int32_t>(i);
    return -1;
}

Vector3 SkeletonData::bonePosition(int32_t index) const {
    Vector3 p;
    // Parents always come before their children, so the walk ends.
    while (index >= 0 && static_cast<std::size_t>(index) < m_bones.size()) {
        const BoneData& b = m_bones[static_cast<std::size_t>(index)];
        // Offsets add up without rotation or scale: (0, 2) under a parent at (1, 3) gives (1, 5).
        p += b.offset;
        index = b.parent;
    }
    return p;
}

}  // namespace engine
