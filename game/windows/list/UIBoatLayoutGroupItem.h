#pragma once
// One boat card: icon, name, price, hold/speed/range values with gauges, and buy or equip
// depending on whether the boat is owned and equipped.

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/windows/layout/UILayoutGroupItem.h"

namespace engine {
class Sprite;
}

namespace tidewake {

class UIBoatLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    // Boat-row id.
    int32_t tableId = 0;
};

class UIBoatLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::initialize;

    // Authored: the icons of "icon_boat_01" .. "icon_boat_04".
    std::shared_ptr<engine::Sprite> Sprite01;
    std::shared_ptr<engine::Sprite> Sprite02;
    std::shared_ptr<engine::Sprite> Sprite03;
    std::shared_ptr<engine::Sprite> Sprite04;
    engine::Ref<engine::Text> m_textName;
    engine::Ref<engine::Text> m_textPrice;
    engine::Ref<engine::Button> m_btnEquip;
    engine::Ref<engine::Button> m_btnBuy;
    engine::Ref<engine::SceneObject> m_equippedPanel;
    engine::Ref<engine::Image> m_imgBoatIcon;
    engine::Ref<engine::SceneObject> m_defaultBg;
    engine::Ref<engine::SceneObject> m_objLockImage;
    engine::Color m_colorIconLock = engine::Color(0.3f, 0.3f, 0.3f, 1.0f);
    engine::Ref<engine::Text> m_textCarry;
    engine::Ref<engine::Text> m_textSpeed;
    engine::Ref<engine::Text> m_textMove;
    engine::Ref<engine::Text> m_textCarryCount;
    engine::Ref<engine::Text> m_textSpeedCount;
    engine::Ref<engine::Text> m_textMoveCount;
    engine::Ref<engine::Image> m_imgCarryGauge;
    engine::Ref<engine::Image> m_imgSpeedGauge;
    engine::Ref<engine::Image> m_imgMoveGauge;
    engine::Ref<engine::Image> m_imgValueBg;
    engine::Color m_colorEquippedValueBg = engine::Color::white();
    engine::Color m_colorUnequippedValueBg = engine::Color::white();

    // Asserts the template parts, then refreshData.
    void initialize(UILayoutGroupItemCreateDataPtr createData) override;
    void onClick() override {}
    // Shows the row and the player's state of this boat.
    void refresh() override;
    // Takes the record's tableId, then refresh.
    void refreshData(UILayoutGroupItemCreateDataPtr createData);
    // Equips the boat when the hold is empty; else toast 2160.
    void onEquip();
    // Buys the boat for gold (never one already owned); too little gold opens the offer window.
    void onBuy();

    int32_t tableId() const { return m_tableId; }

private:
    std::shared_ptr<engine::Sprite> iconSprite(const std::string& spriteName) const;

    int32_t m_tableId = 0;
};

}  // namespace tidewake
