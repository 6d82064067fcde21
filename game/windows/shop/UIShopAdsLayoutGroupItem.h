#pragma once
// The free-gold card: gold after a rewarded video, with the free-gold timer's remaining time
// while the timer runs.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/windows/shop/UIShopLayoutGroupItem.h"

namespace tidewake {

class UIShopAdsLayoutGroupItem : public UIShopLayoutGroupItem {
public:
    static constexpr int32_t MinGiftGold = 700;
    static constexpr int32_t MaxGiftGold = 1500;  // excluded

    // Authored (asserted when the component wakes).
    engine::Ref<engine::Text> m_textRemainTime;

    void initialize(UILayoutGroupItemCreateDataPtr createData) override;
    // Asks for a rewarded video; the gift is paid when the reward arrives.
    void onClick() override;
    // The gift: a whole amount in 700..1499, with its toast. Needs no card: a reward that comes
    // after the shop closed is still paid.
    static void GiftMoneny();

    bool canUpdate() const { return m_canUpdate; }

protected:
    void onAwake() override;
    void onEnable() override;
    void onUpdate() override;

private:
    void stopUpdate();

    bool m_canUpdate = false;
};

}  // namespace tidewake
