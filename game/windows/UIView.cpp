// Windows and HUDs: the window layer, lists, every window, the play and aquarium HUDs, effects, tutorials.
#include "game/windows/UIView.h"

#include "game/services/resource/ResourceManager.h"

namespace tidewake {

void UIView::setSprite(const engine::Ref<engine::Image>& image, const std::string& spriteName) {
    engine::Image* target = image.get();
    engine::Ref<ResourceManager> resources = ResourceManager::instance();
    if (!target || !resources) return;
    if (auto sprite = resources->getSpriteInAtlas(spriteName)) target->setSprite(sprite);
}

}  // namespace tidewake
