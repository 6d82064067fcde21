#pragma once
// One option-item card: icon, count, name, description and price, the buy button or the
// equipped panel. A bought item is equipped at once for its ability.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/windows/layout/UILayoutGroupItem.h"

namespace tidewake {

class UIOptionItemLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    // OptionItem-row id.
    int32_t tableId = 0;
};

class UIOptionItemLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;
    using UILayoutGroupItem::initialize;

    engine::Ref<engine::Image> m_imgItemIcon;
    engine::Ref<engine::Text> m_textCount;
    engine::Ref<engine::Text> m_textName;
    engine::Ref<engine::Text> m_textDesc;
    engine::Ref<engine::Button> m_btnEquip;
    engine::Ref<engine::Button> m_btnBuy;
    engine::Ref<engine::Text> m_textPrice;
    // The normal card background.
    engine::Ref<engine::Image> m_imgDefaultPanel;
    engine::Ref<engine::SceneObject> m_objEquippedPanel;

    // Parent and tableId from the record, then refresh.
    void initialize(UILayoutGroupItemCreateDataPtr createData) override;
    void refresh() override;
    void Dispose(bool disposing) override;
    // Sets the id, then refresh.
    void refreshData(int32_t tableId);
    // Equips this item for its ability.
    void onEquip();
    // Empties this item's ability slot.
    void onUnequip();
    // Buys one for gold and equips it; a bait grade asks first. Refused at the maximum count.
    void onBuy();

    int32_t tableId() const { return m_tableId; }

private:
    // The purchase after the checks; again checks the gold and the count, as it may run later.
    static void purchase(int32_t tableId, int64_t price);

    int32_t m_tableId = 0;
};

}  // namespace tidewake
