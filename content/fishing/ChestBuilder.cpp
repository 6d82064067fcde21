/*
 * Assembles a chest from two objects: the outer one carries the trigger box and the Chest
 * component, the child "Root" only the sprite. As m_root points to the child, tilting it leaves
 * the trigger box as it is.
 */
#include "content/fishing/ChestBuilder.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"

namespace tidewake::content {

engine::Ref<Chest> buildChest(eChest kind, int32_t uid, engine::Vector3 position, engine::Transform* parent) {
    // Any kind other than Gold gets the silver name and the 60 respawn time, while m_eChest keeps
    // the kind passed in.
    const bool gold = kind == eChest::Gold;
    engine::Ref<engine::SceneObject> object =
        engine::World::createObject(gold ? "ChestGold" : "ChestSilver", parent);
    object->transform().setLocalPosition(position);
    engine::Ref<engine::BoxCollider> box = object->addComponent<engine::BoxCollider>();
    box->setIsTrigger(true);
    box->setSize(engine::Vector3(0.9f, 0.9f, 1.0f));
    engine::Ref<engine::SceneObject> root = engine::World::createObject("Root", &object->transform());
    root->addComponent<engine::SpriteRenderer>();
    engine::Ref<Chest> chest = object->addComponent<Chest>();
    chest->m_uid = uid;
    chest->m_eChest = kind;
    // Gold chests are rarer at sea: they take longer to come back.
    chest->m_respawnTime = gold ? 180.0f : 60.0f;
    chest->m_root = &root->transform();
    return chest;
}

}  // namespace tidewake::content
