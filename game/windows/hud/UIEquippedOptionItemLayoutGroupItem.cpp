/*
 * Shows one equipped item by turning its table id into a sprite. Set-up and refreshData() both
 * store the id first and then call refresh(), which alone decides whether the image shows.
 */
#include "game/windows/hud/UIEquippedOptionItemLayoutGroupItem.h"

#include <memory>

#include "framework/console/Console.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/OptionItemTable.h"
#include "game/services/resource/ResourceManager.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/base/UIOpenRecords.h"

namespace tidewake {

void UIEquippedOptionItemLayoutGroupItem::onAwake() {
    Zelkor::Console::assert_(m_imgItemIcon.isValid(), "m_imgItemIcon is null");
    Zelkor::Console::assert_(m_imgCount.isValid(), "m_imgCount is null");
}

void UIEquippedOptionItemLayoutGroupItem::initialize(UILayoutGroupItemCreateDataPtr createData) {
    // Passed as a copy, not moved, because the cast below still reads it.
    UILayoutGroupItem::initialize(createData);
    if (auto* data = dynamic_cast<UIEquippedOptionItemLayoutGroupItemCreateData*>(createData.get())) {
        m_tableId = data->tableId;
        m_type = data->type;
    }
    refresh();
}

void UIEquippedOptionItemLayoutGroupItem::refresh() {
    engine::Image* icon = m_imgItemIcon.get();
    if (!icon) return;
    // Id 0 skips the table and gives a null row, so an empty slot and an id without a row both end
    // in a hidden icon.
    std::shared_ptr<const OptionItemRow> row =
        m_tableId > 0 ? GameTableManager::instance().getRow<OptionItemRow>(eTable::OptionItem, m_tableId) : nullptr;
    if (!row) {
        icon->sceneObject().setActive(false);
        return;
    }
    if (engine::Ref<ResourceManager> resources = ResourceManager::instance())
        icon->setSprite(resources->getSprite(row->spriteName()));
    // Needed after an empty slot: going from id 0 to a valid id must switch the image back on.
    icon->sceneObject().setActive(true);
}

// The ability type stays as it was; only the item in the slot changes.
void UIEquippedOptionItemLayoutGroupItem::refreshData(int32_t tableId) {
    m_tableId = tableId;
    refresh();
}

void UIEquippedOptionItemLayoutGroupItem::onClick() {
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance())
        windows->openBoxMenuWindow(std::make_shared<UIBoxMenuWindowCreateData>());
}

}  // namespace tidewake
