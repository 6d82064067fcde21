/*
 * Resolves bones by name and reads them through the animation component that owns the data. A Bone
 * stores no bone data, only the component and an index, so each read uses the data set at that
 * moment.
 */
#include "engine/anim/Skeleton.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

// The range is tested on every call because the data can be swapped under a kept handle: index 7
// turns invalid when the new data has 5 bones.
bool Bone::isValid() const {
    const SkeletonAnimation* owner = m_owner.get();
    return owner && owner->skeletonData() && m_index >= 0 &&
           static_cast<std::size_t>(m_index) < owner->skeletonData()->bones().size();
}

std::string Bone::name() const {
    return isValid() ? m_owner->skeletonData()->bones()[static_cast<std::size_t>(m_index)].name
                     : std::string();
}

Vector3 Bone::skeletonPosition() const {
    return isValid() ? m_owner->skeletonData()->bonePosition(m_index) : Vector3::zero();
}

Vector3 Bone::worldPosition() const {
    const SkeletonAnimation& owner = *m_owner;  // throws NullReference when the skeleton is gone
    return owner.transform().transformPoint(skeletonPosition());
}

Bone Skeleton::findBone(std::string_view name) const {
    const auto& data = m_owner->skeletonData();
    // Absent data and an unknown name both end as -1 and share the error below.
    const int32_t index = data ? data->findBoneIndex(name) : -1;
    if (index < 0) {
        Log::error("Bone '" + std::string(name) + "' not found in the skeleton of '" + m_owner->name() + "'");
        return {};
    }
    return Bone(Ref<SkeletonAnimation>(m_owner), index);
}

int32_t Skeleton::boneCount() const {
    const auto& data = m_owner->skeletonData();
    return data ? static_cast<int32_t>(data->bones().size()) : 0;
}

}  // namespace engine
