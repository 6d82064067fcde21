// The shell's service objects as the start scene holds them: the resource manager with its
// atlas list and the sound manager with its two speaker holders.

#include "content/ContentParts.h"
#include "content/shell/ShellBuild.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/Templates.h"
#include "game/services/resource/ResourceManager.h"
#include "game/services/sound/SoundManager.h"

namespace tidewake::content {

void registerShellManagerTemplates() {
    addTemplate("Manager/ResourceManager", [] {
        engine::Ref<engine::SceneObject> root = engine::World::createObject("ResourceManager");
        engine::Ref<ResourceManager> manager = root->addComponent<ResourceManager>();
        // Icons first: they are asked for most often.
        for (const char* path : {"Atlas/IconAtlas", "Atlas/UIAtlas"})
            if (auto atlas = engine::Resources::load<engine::SpriteAtlas>(path)) manager->m_spriteAtlas.push_back(atlas);
        return root;
    });
    addTemplate("Manager/SoundManager", [] {
        engine::Ref<engine::SceneObject> root = engine::World::createObject("SoundManager");
        engine::Ref<engine::SceneObject> bgm = engine::World::createObject("BgmHolder", &root->transform());
        engine::Ref<engine::SceneObject> se = engine::World::createObject("SEHolder", &root->transform());
        engine::Ref<SoundManager> manager = root->addComponent<SoundManager>();
        manager->m_bgmHolder = engine::Ref<engine::Transform>(&bgm->transform());
        manager->m_seHolder = engine::Ref<engine::Transform>(&se->transform());
        return root;
    });
}

}  // namespace tidewake::content
