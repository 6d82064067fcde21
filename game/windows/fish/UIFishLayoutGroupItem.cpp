/*
 * Draws one fish as a card and carries out what a tap on it means. A create record sets the state
 * in refreshByData, which then applies the look of the item type and the look of the fish. onClick
 * either sends the fish directly or opens the information window, whose send button comes back to
 * sendAquarium through a callback. sendAquarium moves the fish in the player's data first and only
 * then animates the card out of its list.
 */
#include "game/windows/fish/UIFishLayoutGroupItem.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "framework/console/Console.h"
#include "game/data/enums/eString.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/User.h"
#include "game/windows/layout/UILayoutGroup.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgUIRefreshCarry.h"
#include "game/services/resource/ResourceManager.h"
#include "game/services/tween/TweenHelper.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/fish/UIFishInfoWindow.h"

namespace tidewake {

namespace {
// Every fish sent from the hold goes to the first aquarium.
constexpr int32_t kSendAquariumId = 1;
// Duration in seconds shared by the fade and the rise, so both end together.
constexpr float kSendTime = 0.25f;
constexpr float kSendRise = 40.0f;
// Panel alpha for a fish not yet in the catalog, in the None and Fishnet types.
constexpr float kUncaughtAlpha = 0.5f;
// Panel alpha of a quest fish that the quest has not credited yet.
constexpr float kQuestOpenAlpha = 0.3f;

// Accepts nullptr, so a part the card does not have is skipped.
void setActive(engine::SceneObject* object, bool active) {
    if (object) object->setActive(active);
}
}  // namespace

void UIFishLayoutGroupItem::initialize(UILayoutGroupItemCreateDataPtr createData) {
    UILayoutGroupItem::initialize(createData);
    Zelkor::Console::assert_(m_fishIcon.isValid(), "m_fishIcon is null");
    Zelkor::Console::assert_(m_rectPanel.isValid(), "m_rectPanel is null");
    Zelkor::Console::assert_(m_imgCheckMark.isValid(), "m_imgCheckMark is null");
    Zelkor::Console::assert_(m_canvasGroupPanel.isValid(), "m_canvasGroupPanel is null");
    Zelkor::Console::assert_(m_sendTriangle.isValid(), "m_sendTriangle is null");
    refreshByData(createData);
}

// Can be called again on a living card to show another fish; a record of the wrong type leaves the
// card as it was.
void UIFishLayoutGroupItem::refreshByData(UILayoutGroupItemCreateDataPtr createData) {
    auto data = std::dynamic_pointer_cast<UIFishLayoutGroupItemCreateData>(createData);
    if (!data) {
        Zelkor::Console::error("Failed refreshByData(), {0} has no UIFishLayoutGroupItemCreateData", sceneObject().name());
        return;
    }
    m_tableId = data->tableId;
    m_eQuestSlot = data->eQuestSlot;
    m_carryItem = data->carryItem;
    m_forceActiveIcon = data->forceActiveIcon;
    // Comes after the fields above, because the look of the type depends on m_tableId,
    // m_eQuestSlot and m_forceActiveIcon.
    refreshByItemType(data->itemType);
    refresh();
}

void UIFishLayoutGroupItem::refreshByItemType(ItemType type) {
    m_itemType = type;
    engine::Image* mark = m_imgCheckMark.get();
    engine::CanvasGroup* panel = m_canvasGroupPanel.get();
    User& user = User::instance();
    switch (type) {
    // The panel alpha is left alone here, so a card switched to send mode keeps the alpha it had.
    case ItemType::SendAquarium:
        setActive(mark ? &mark->sceneObject() : nullptr, false);
        setActive(m_sendTriangle.get(), true);
        break;
    case ItemType::Quest: {
        setActive(mark ? &mark->sceneObject() : nullptr, true);
        setActive(m_sendTriangle.get(), false);
        // Credit comes from the quest in this card's slot, not from the catalog: a fish caught
        // before can still show at 0.3 here.
        const bool credited = user.userQuest().containFishId(m_eQuestSlot, m_tableId);
        if (panel) panel->setAlpha(credited ? 1.0f : kQuestOpenAlpha);
        if (mark) mark->setColor(credited ? m_activeMarkColor : m_deactiveMarkColor);
        break;
    }
    // Both types look the same and differ only in what a tap does. An uncaught fish without
    // m_forceActiveIcon gets alpha 0.5, any other 1.
    case ItemType::None:
    case ItemType::Fishnet:
        setActive(mark ? &mark->sceneObject() : nullptr, false);
        setActive(m_sendTriangle.get(), false);
        if (panel)
            panel->setAlpha(!m_forceActiveIcon && !user.userCatalog().containFish(m_tableId) ? kUncaughtAlpha : 1.0f);
        break;
    }
}

// Sets only what follows from the fish itself; mark, arrow and alpha belong to refreshByItemType.
void UIFishLayoutGroupItem::refresh() {
    if (m_tableId <= 0) return;
    auto row = GameTableManager::instance().getRow<FishRow>(eTable::Fish, m_tableId);
    if (!row) {
        Zelkor::Console::error("Unmatched table Id : {0}", m_tableId);
        return;
    }
    std::shared_ptr<engine::Sprite> sprite;
    if (engine::Ref<ResourceManager> resources = ResourceManager::instance())
        sprite = resources->getSprite(row->spriteName());
    engine::Log::normal("Fish " + std::to_string(row->id()) + " sprite " + row->spriteName() +
                        (sprite ? " found" : " missing"));
    // The size value is the number of stars lit: with size 2, stars 0 and 1 are on and the rest
    // off.
    const int32_t size = static_cast<int32_t>(row->eSizeType());
    for (std::size_t i = 0; i < m_imgStars.size(); ++i)
        if (engine::Image* star = m_imgStars[i].get())
            star->sceneObject().setActive(static_cast<int32_t>(i) < size);
    if (engine::Image* icon = m_fishIcon.get()) {
        icon->setSprite(sprite);
        // Tinting the icon black leaves only the outline of a fish the player has not caught,
        // unless the record forces the colours.
        const bool known = m_forceActiveIcon || User::instance().userCatalog().containFish(m_tableId);
        icon->setColor(known ? engine::Color::white() : engine::Color::black());
    }
}

// Send mode acts at once, without a window. Of the other types only Fishnet offers the send
// button; None and Quest open the window with the description.
void UIFishLayoutGroupItem::onClick() {
    if (!m_canClick) return;
    if (m_itemType == ItemType::SendAquarium) {
        sendAquarium();
        return;
    }
    engine::Ref<GameUIManager> ui = GameUIManager::instance();
    if (!ui) return;
    auto data = std::make_shared<UIFishInfoWindowCreateData>();
    data->tableId = m_tableId;
    if (m_itemType == ItemType::Fishnet) {
        data->type = UIFishInfoWindow::eInfoType::SendAquarium;
        // The window calls back later, so the card is looked up again through the Ref at that
        // moment, and nothing is sent if it is gone.
        engine::Ref<UIFishLayoutGroupItem> self(this);
        data->sendAquariumCallback = [self] {
            if (UIFishLayoutGroupItem* card = self.get()) card->sendAquarium();
        };
    } else {
        data->type = UIFishInfoWindow::eInfoType::None;
    }
    ui->openFishInfoWindow(data);
}

// Reached from a tap in send mode or from the information window. The button's interactable flag
// is the guard against sending twice, so a card without a button sends nothing.
void UIFishLayoutGroupItem::sendAquarium() {
    engine::Ref<engine::Button> button = getComponent<engine::Button>();
    if (!button || !button->interactable()) return;
    User& user = User::instance();
    // Room for one more fish is checked before anything changes: with a full aquarium the fish
    // stays in the hold and the button stays usable.
    if (!user.userAquarium().canAddFish(kSendAquariumId, 1)) {
        if (engine::Ref<GameUIManager> ui = GameUIManager::instance())
            ui->openToastWindow(StringHelper::get(eString::AquariumFull));
        return;
    }
    // Switched off before the data changes, so a further call during the animation returns at the
    // check above.
    button->setInteractable(false);
    user.userAquarium().addFish(kSendAquariumId, m_tableId);
    // Removes this card's own hold entry rather than looking one up by fish id, since the hold can
    // contain several fish of the same kind.
    user.userCarry().removeFish(m_carryItem);
    if (engine::RectTransform* panel = m_rectPanel.get()) {
        TweenHelper::fadeCanvasGroup(m_canvasGroupPanel, 1.0f, 0.0f, kSendTime, true, engine::Ease::Linear);
        const engine::Vector2 from = panel->anchoredPosition();
        engine::Ref<UIFishLayoutGroupItem> self(this);
        // The end point is relative to the current place: a panel at y 10 rises to 50.
        TweenHelper::moveRectTransform(m_rectPanel, from, {from.x, from.y + kSendRise}, kSendTime, true,
                                       engine::Ease::Linear, nullptr, [self] {
                                           UIFishLayoutGroupItem* card = self.get();
                                           if (!card) return;
                                           // The card leaves the list only when the move has
                                           // ended; removing it earlier would cut the animation
                                           // short.
                                           if (UILayoutGroup* list = card->parent().get())
                                               list->removeItem(engine::Ref<UILayoutGroupItem>(card));
                                       });
    }
    // Posted right after the tweens are started, not at their end: the hold has already changed
    // although the card may still be visible.
    GameMsgManager::post<MsgUIRefreshCarry>();
}

}  // namespace tidewake
