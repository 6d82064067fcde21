#pragma once
// One crew card: icon, name, price, the sale bonus rate, and buy or equip depending on whether
// the crew member is owned and equipped.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/windows/layout/UILayoutGroupItem.h"

namespace tidewake {

class UICrewLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    // Crew-row id.
    int32_t tableId = 0;
};

class UICrewLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::initialize;

    engine::Ref<engine::Button> m_btnEquip;
    engine::Ref<engine::Button> m_btnBuy;
    engine::Ref<engine::Image> m_imgCrewIcon;
    engine::Ref<engine::Text> m_textName;
    engine::Ref<engine::Text> m_textRate;
    engine::Ref<engine::Text> m_textPrice;
    engine::Ref<engine::SceneObject> m_equippedPanel;
    engine::Ref<engine::SceneObject> m_defaultBg;
    engine::Ref<engine::SceneObject> m_objLockImage;
    engine::Color m_colorIconLock = engine::Color(0.3f, 0.3f, 0.3f, 1.0f);
    engine::Ref<engine::Image> m_imgRateBg;
    engine::Color m_colorEquippedRateBg = engine::Color::white();
    engine::Color m_colorUnequippedRateBg = engine::Color::white();

    // Asserts the template parts, then refreshData.
    void initialize(UILayoutGroupItemCreateDataPtr createData) override;
    void onClick() override {}
    void refresh() override;
    // Takes the record's tableId, then refresh.
    void refreshData(UILayoutGroupItemCreateDataPtr createData);
    // Equips the crew member, whatever the hold holds.
    void onEquip();
    // Buys for gold (never one already owned); too little gold opens the offer window.
    void onBuy();

    int32_t tableId() const { return m_tableId; }

private:
    int32_t m_tableId = 0;
};

}  // namespace tidewake
