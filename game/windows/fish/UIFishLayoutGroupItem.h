#pragma once
// The fish card: icon, size stars, check mark and send arrow. Shared by the hold list, the quest
// cards, the bait tip list and the catch-result, sale and fish information windows. A tap opens
// the fish information window; in send mode it sends the fish from the hold to the aquarium.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Color.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/enums/eQuestSlot.h"
#include "game/player/user/UserCarry.h"
#include "game/windows/layout/UILayoutGroupItem.h"

namespace tidewake {

class UIFishLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;
    using UILayoutGroupItem::initialize;

    enum class ItemType : int32_t {
        None = 0,
        Fishnet = 1,       // a fish in the hold
        SendAquarium = 2,  // a fish in the hold, in send mode
        Quest = 3,         // a quest's target fish
    };

    // ---- authored ----
    engine::Ref<engine::SceneObject> m_sendTriangle;
    engine::Ref<engine::Image> m_fishIcon;
    // One per size step, at least four.
    std::vector<engine::Ref<engine::Image>> m_imgStars;
    engine::Ref<engine::RectTransform> m_rectPanel;
    engine::Ref<engine::CanvasGroup> m_canvasGroupPanel;
    engine::Ref<engine::Image> m_imgCheckMark;
    engine::Color m_activeMarkColor = engine::Color::white();
    engine::Color m_deactiveMarkColor = engine::Color::white();
    // Set in the template; not used.
    engine::Color m_deactiveFishColor = engine::Color::black();

    // The record must be a UIFishLayoutGroupItemCreateData (asserts the authored parts first).
    void initialize(UILayoutGroupItemCreateDataPtr createData) override;
    // Bound to the card's button: send (send mode) or the fish information window.
    void onClick() override;
    // Icon, stars and icon colour of the fish; nothing for a table id of 0 or less.
    void refresh() override;

    // Takes the record's fish, then shows its kind and refreshes.
    void refreshByData(UILayoutGroupItemCreateDataPtr createData);
    // Check mark, arrow and panel alpha for that kind.
    void refreshByItemType(ItemType type);
    // The fish from the hold into aquarium 1 (once: the button is disabled); the card slides up
    // and fades, then leaves its list.
    void sendAquarium();

    bool canClick() const { return m_canClick; }
    void setCanClick(bool value) { m_canClick = value; }
    ItemType itemType() const { return m_itemType; }
    int32_t tableId() const { return m_tableId; }
    bool forceActiveIcon() const { return m_forceActiveIcon; }

private:
    ItemType m_itemType = ItemType::None;
    bool m_canClick = true;
    bool m_forceActiveIcon = false;
    int32_t m_tableId = 0;
    eQuestSlot m_eQuestSlot = eQuestSlot::Normal;
    std::shared_ptr<UserCarry::CarryItem> m_carryItem;
};

class UIFishLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int32_t tableId = 0;
    tidewake::eQuestSlot eQuestSlot = tidewake::eQuestSlot::Normal;
    UIFishLayoutGroupItem::ItemType itemType = UIFishLayoutGroupItem::ItemType::None;
    // The hold's entry the card stands for, or none.
    std::shared_ptr<UserCarry::CarryItem> carryItem;
    // The icon shows in colour even for a fish not yet in the fish book.
    bool forceActiveIcon = false;
};

}  // namespace tidewake
