/*
 * Shows one held chest as closed or opened and handles its tap. The opened state is not stored
 * here but read from User by uid, so refresh() must run after it changes. A tap on a closed chest
 * goes through the opening window first, an opened one straight to the info window. For a newly
 * found chest, runGainEvent() hides the icon until the flying chest is done.
 */
#include "game/windows/hud/UIPlayChestNotificatorItem.h"

#include <memory>

#include "engine/routine/Wait.h"
#include "framework/console/Console.h"
#include "game/data/enums/eRewardType.h"
#include "game/data/tables/ChestTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTable.h"
#include "game/player/user/User.h"
#include "game/windows/hud/UIChestGainEvent.h"
#include "game/services/resource/ResourceManager.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/chest/UIChestInfoWindowCreateData.h"

namespace tidewake {

void UIPlayChestNotificatorItem::onAwake() {
    Zelkor::Console::assert_(m_closeIcon.isValid(), "m_closeIcon is null");
    Zelkor::Console::assert_(m_openIcon.isValid(), "m_openIcon is null");
    Zelkor::Console::assert_(m_canvsGroup.isValid(), "m_canvsGroup is null");
    Zelkor::Console::assert_(m_button.isValid(), "m_button is null");
}

// The uid and table id must be stored before refresh(), which looks up the opened state and the
// reward with them.
void UIPlayChestNotificatorItem::initialize(UILayoutGroupItemCreateDataPtr createData) {
    UILayoutGroupItem::initialize(createData);
    if (auto* data = dynamic_cast<UIPlayChestNotificatorItemCreateData*>(createData.get())) {
        m_uid = data->uid;
        m_tableId = data->tableId;
    }
    refresh();
}

void UIPlayChestNotificatorItem::refresh() {
    const bool opened = User::instance().userChest().isOpened(m_uid);
    if (engine::Image* open = m_openIcon.get()) open->sceneObject().setActive(opened);
    if (engine::Image* close = m_closeIcon.get()) close->sceneObject().setActive(!opened);
    // A closed chest needs no reward lookup; its image keeps the sprite it has.
    if (!opened) return;
    GameTableManager& tables = GameTableManager::instance();
    std::shared_ptr<const ChestRow> chest = tables.getRow<ChestRow>(eTable::Chest, m_tableId);
    std::shared_ptr<const RewardRow> reward =
        chest ? tables.getRow<RewardRow>(eTable::Reward, chest->rewardId()) : nullptr;
    // Only a gold reward replaces the open image's sprite; for other rewards, or a missing chest
    // or reward row, the image keeps its own.
    if (!reward || reward->rewardType() != eRewardType::Gold) return;
    engine::Ref<ResourceManager> resources = ResourceManager::instance();
    if (engine::Image* open = m_openIcon.get(); open && resources)
        open->setSprite(resources->getSprite(reward->spriteName()));
}

void UIPlayChestNotificatorItem::onClick() {
    engine::Ref<GameUIManager> windows = GameUIManager::instance();
    if (!windows) return;
    auto data = std::make_shared<UIChestInfoWindowCreateData>();
    data->uid = m_uid;
    data->tableId = m_tableId;
    // Already opened: the info window comes up directly and the opening is not played again.
    if (User::instance().userChest().isOpened(m_uid)) {
        windows->openChestInfoWindow(data);
        return;
    }
    const int32_t uid = m_uid;
    // The icon may be removed before the callback runs. The uid and the window data are captured
    // on their own, so the chest is still marked opened and its info window shown; only the icon's
    // refresh depends on self.
    engine::Ref<UIPlayChestNotificatorItem> self(this);
    windows->openUIChestOpen(static_cast<eChest>(m_tableId), [uid, data, self] {
        // Must come before the refresh, which reads this flag to choose between the open and
        // closed image.
        User::instance().userChest().setOpened(uid, true);
        if (engine::Ref<GameUIManager> ui = GameUIManager::instance()) ui->openChestInfoWindow(data);
        if (self) self->refresh();
    });
}

bool UIPlayChestNotificatorItem::interactable() const {
    const engine::Button* button = m_button.get();
    return button && button->interactable();
}

void UIPlayChestNotificatorItem::setInteractable(bool value) {
    if (engine::Button* button = m_button.get()) button->setInteractable(value);
}

// While the icon is hidden in the hierarchy nothing starts: no chest flies and the icon's alpha is
// left alone.
void UIPlayChestNotificatorItem::runGainEvent(engine::Vector3 pos) {
    if (!sceneObject().activeInHierarchy()) return;
    startRoutine(coGainEvent(pos));
}

engine::Routine UIPlayChestNotificatorItem::coGainEvent(engine::Vector3 pos) {
    // Transparent rather than inactive, so the object stays active while its routine waits and the
    // icon is not seen before the flying chest arrives.
    if (engine::CanvasGroup* group = m_canvsGroup.get()) group->setAlpha(0.0f);
    co_await engine::nextFrame();
    engine::Image* close = m_closeIcon.get();
    if (!close) co_return;
    // The done action holds only the canvas group, not this item, and checks it again when it
    // runs.
    engine::Ref<engine::CanvasGroup> group = m_canvsGroup;
    // The flight ends at the closed image's world position, read after the one frame wait; the
    // count 1 asks for a single chest.
    UIChestGainEvent::create(pos, close->sceneObject().transform().position(), m_tableId, 1, [group] {
        if (engine::CanvasGroup* g = group.get()) g->setAlpha(1.0f);
    });
}

}  // namespace tidewake
