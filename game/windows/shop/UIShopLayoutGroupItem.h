#pragma once
// A goods card: title, description and icon of its Shop row. It hides goods that make no sense
// once advertisements are removed, and never shows them again while the window lasts.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/tables/RewardTable.h"
#include "game/data/tables/ShopTable.h"
#include "game/windows/layout/UILayoutGroupItem.h"

namespace tidewake {

class UIShopLayoutGroupItem : public UILayoutGroupItem {
public:
    // Authored (asserted when the component wakes).
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::Text> m_textTitle;
    engine::Ref<engine::Text> m_textDesc;
    engine::Ref<engine::Image> m_imgIcon;

    void initialize(UILayoutGroupItemCreateDataPtr createData) override;
    void refresh() override;

    const std::shared_ptr<const ShopRow>& shopRow() const { return m_shopRow; }
    // The Reward row of the card's Shop row (null when either is missing).
    std::shared_ptr<const RewardRow> rewardRow() const;

protected:
    void onAwake() override;

    std::shared_ptr<const ShopRow> m_shopRow;
};

}  // namespace tidewake
