/*
 * Gives the flying chest image the closed sprite of its chest row; when the row, the icon or the
 * resource manager is missing, the image keeps the sprite it had.
 */
#include "game/windows/hud/UIChestGainItem.h"

#include <memory>

#include "game/data/tables/ChestTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/services/resource/ResourceManager.h"

namespace tidewake {

void UIChestGainItem::initialize(int32_t chestId) {
    std::shared_ptr<const ChestRow> row = GameTableManager::instance().getRow<ChestRow>(eTable::Chest, chestId);
    engine::Image* icon = m_imgIcon.get();
    engine::Ref<ResourceManager> resources = ResourceManager::instance();
    if (row && icon && resources) icon->setSprite(resources->getSprite(row->closeSpriteName()));
}

}  // namespace tidewake
