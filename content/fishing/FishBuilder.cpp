/*
 * Assembles one fish as two nested objects: an outer one that carries Fish and the placement's
 * position, and a child "Root" that carries the skeleton and renderer. The placement gives
 * identity, position and patrol type, while its size class picks the body length and swimming
 * values. The skeleton is made first, because Fish stores references to it and to the child's
 * transform.
 */
#include "content/fishing/FishBuilder.h"

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"

namespace tidewake::content {

namespace {

// Swimming values of a size class: bigger fish roam wider, turn slower, come back later.
struct SizeClass {
    float bodyLength;
    // The field map builder keeps its own copy of lifeAreaY as a half height, by which it holds
    // centres under water (Huge: y at most -3.5). Change both together.
    float lifeAreaX, lifeAreaY;
    float patrolSpeed, patrolRotSpeed;
    float followSpeed, followRotSpeed;
    float searchDistance;
    float respawnTime;
    float mass;
};

// The braces fill SizeClass by position, so reordering its fields silently shifts these numbers.
// Small, like any unlisted size, takes the default row.
SizeClass sizeClass(eSizeType size) {
    switch (size) {
        case eSizeType::Large: return {1.0f, 5.0f, 2.5f, 1.0f, 2.5f, 2.2f, 4.5f, 3.0f, 90.0f, 2.0f};
        case eSizeType::Big: return {1.6f, 7.0f, 3.0f, 0.85f, 2.0f, 2.0f, 4.0f, 3.5f, 120.0f, 5.0f};
        case eSizeType::Huge: return {2.6f, 9.0f, 3.5f, 0.7f, 1.5f, 1.8f, 3.0f, 4.0f, 180.0f, 12.0f};
        default: return {0.6f, 4.0f, 1.25f, 1.2f, 3.0f, 2.5f, 5.0f, 3.0f, 60.0f, 1.0f};
    }
}

std::shared_ptr<const engine::SkeletonData> skeletonOf(const std::string& name, float bodyLength) {
    auto data = std::make_shared<engine::SkeletonData>(name);
    // Head and tail name "body" as parent and sit half a length either side of it along x: for 2.6
    // that is 1.3 and -1.3.
    data->addBone("body", "", engine::Vector3::zero());
    data->addBone("head", "body", engine::Vector3(bodyLength / 2.0f, 0.0f, 0.0f));
    data->addBone("tail", "body", engine::Vector3(-bodyLength / 2.0f, 0.0f, 0.0f));
    data->addAnimation("animation", 1.2f);
    return data;
}

}  // namespace

engine::Ref<Fish> buildFish(const std::string& name, const FishPlacement& placement, engine::Transform* parent) {
    const SizeClass values = sizeClass(placement.size);
    engine::Ref<engine::SceneObject> object = engine::World::createObject(name, parent);
    object->transform().setLocalPosition(placement.position);
    engine::Ref<engine::SceneObject> body = engine::World::createObject("Root", &object->transform());
    engine::Ref<engine::SkeletonAnimation> skeleton = body->addComponent<engine::SkeletonAnimation>();
    skeleton->setSkeletonData(skeletonOf(name, values.bodyLength));
    body->addComponent<engine::MeshRenderer>();

    engine::Ref<Fish> fish = object->addComponent<Fish>();
    fish->m_uid = placement.uid;
    fish->m_tableId = placement.tableId;
    fish->m_skeleton = skeleton;
    fish->m_root = &body->transform();
    fish->m_patrolType = placement.patrolType;
    fish->m_lifeAreaDisX = values.lifeAreaX;
    fish->m_lifeAreaDisY = values.lifeAreaY;
    fish->m_searchDistance = values.searchDistance;
    // Same for each size, and well inside the smallest search distance of 3.
    fish->m_biteDistance = 0.5f;
    fish->m_patrolSpeed = values.patrolSpeed;
    fish->m_patrolRotSpeed = values.patrolRotSpeed;
    fish->m_followSpeed = values.followSpeed;
    fish->m_followRotSpeed = values.followRotSpeed;
    fish->m_respawnTime = values.respawnTime;
    fish->m_mass = values.mass;
    fish->m_patrolDelay = 0.0f;
    return fish;
}

}  // namespace tidewake::content
