#include "game/windows/system/UIReviewGrade.h"

#include <string>

#include "game/services/names/eSprite.h"
#include "game/services/resource/ResourceManager.h"

namespace tidewake {

void UIReviewGrade::initialize(int32_t index, std::function<void(int32_t)> callback) {
    m_index = index;
    m_callback = std::move(callback);
}

void UIReviewGrade::onClick() {
    if (m_callback) m_callback(m_index);
}

void UIReviewGrade::setIsSelected(bool selected) {
    m_isSelected = selected;
    engine::Image* icon = m_imgIcon.get();
    engine::Ref<ResourceManager> resources = ResourceManager::instance();
    // Without an icon or resource manager only the picture is left as it was; the flag is already
    // stored, so counting still works.
    if (icon && resources)
        icon->setSprite(resources->getSprite(std::string(selected ? eSprite::IconStarOn : eSprite::IconStarOff)));
}

}  // namespace tidewake
