/*
 * Keeps one icon per held chest, identified by the chest's uid, since several chests can share a
 * table id. Set-up and later gains both add icons through addChest(), and interactable() switches
 * the taps and the look of the whole strip together.
 */
#include "game/windows/hud/UIPlayChestNotificator.h"

#include <memory>

#include "framework/console/Console.h"
#include "game/data/tables/ChestTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/player/user/User.h"
#include "engine/tween/Tweens.h"
#include "game/windows/hud/UIPlayChestNotificatorItem.h"
#include "game/services/tween/TweenHelper.h"

namespace tidewake {

namespace {
constexpr float kFadeTime = 0.2f;
}  // namespace

void UIPlayChestNotificator::onAwake() { Zelkor::Console::assert_(m_canvasGroup.isValid(), "m_canvasGroup is null"); }

void UIPlayChestNotificator::initialize(UILayoutGroupCreateDataPtr createData) {
    UILayoutGroup::initialize(std::move(createData));
    for (const auto& [uid, chest] : User::instance().userChest().getEnumerator()) addChest(uid, chest.tableId);
}

engine::Ref<UIPlayChestNotificatorItem> UIPlayChestNotificator::addChest(int32_t uid, int32_t tableId) {
    std::shared_ptr<const ChestRow> row = GameTableManager::instance().getRow<ChestRow>(eTable::Chest, tableId);
    // The row names the icon template, so without it no icon can be made and the caller gets an
    // empty Ref.
    if (!row) return {};
    auto data = std::make_shared<UIPlayChestNotificatorItemCreateData>();
    data->uid = uid;
    data->tableId = tableId;
    data->itemTemplateIndex = row->notificatorTemplateIndex();
    return addItem<UIPlayChestNotificatorItem>(data);
}

void UIPlayChestNotificator::removeItem(int32_t uid) {
    for (const engine::Ref<UILayoutGroupItem>& entry : m_items) {
        engine::Ref<UIPlayChestNotificatorItem> item = entry.as<UIPlayChestNotificatorItem>();
        if (item && item->uid() == uid) {
            UILayoutGroup::removeItem(entry);
            // Leaves the loop at once, because the removal may have changed the list being walked.
            return;
        }
    }
}

// The buttons are switched first and at once, even when the alpha fades or no canvas group is set.
void UIPlayChestNotificator::interactable(bool active, bool isFade) {
    for (const engine::Ref<UILayoutGroupItem>& entry : m_items)
        if (engine::Ref<UIPlayChestNotificatorItem> item = entry.as<UIPlayChestNotificatorItem>())
            item->setInteractable(active);
    engine::CanvasGroup* group = m_canvasGroup.get();
    if (!group) return;
    const float shown = active ? 1.0f : kInactiveAlpha;
    if (isFade) {
        // The fade starts from the opposite state's alpha, not the current one: 0.3 to 1 when
        // activated, 1 to 0.3 when deactivated. Repeating the same state with a fade therefore
        // plays it again.
        TweenHelper::fadeCanvasGroup(m_canvasGroup, active ? kInactiveAlpha : 1.0f, shown, kFadeTime, false,
                                     engine::Ease::Linear);
        return;
    }
    // A fade still running would overwrite the alpha set below.
    engine::Tweens::kill(*group);
    group->setAlpha(shown);
}

}  // namespace tidewake
