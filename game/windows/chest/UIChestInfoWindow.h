#pragma once
// What a held chest holds (gold or an option item), granted directly or after a rewarded
// advertisement; the chest is then discarded.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/enums/eRewardType.h"
#include "game/windows/base/UIGameWindow.h"
#include "game/windows/chest/UIChestInfoWindowCreateData.h"

namespace tidewake {

class UIChestInfoWindow : public UIGameWindow {
public:
    using UIGameWindow::initialize;
    using UIGameWindow::onClose;

    engine::Ref<engine::Button> m_btnAdsGet;
    engine::Ref<engine::Button> m_btnGet;
    engine::Ref<engine::Image> m_itemIcon;
    engine::Ref<engine::Text> m_textPieces;
    engine::Ref<engine::Text> m_textName;
    engine::Ref<engine::Image> m_imgChestIcon;

    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;
    // Icons, texts and the get button for the chest's type and the no-ads flag; a chest no
    // longer held closes the window.
    void refresh() override;
    void onGet();
    // A rewarded video whose reward runs getReward while this window is open.
    void onGetAds();
    // Discards the chest and closes.
    void onDelete();
    // Grants the chest's reward once (nothing when it is no longer held), then onDelete.
    void getReward();
    void refreshByRewardType(eRewardType rewardType);

    int32_t uid() const { return m_uid; }
    int32_t tableId() const { return m_tableId; }

protected:
    void onAwake() override;

private:
    int32_t m_uid = 0;
    int32_t m_tableId = 0;
};

}  // namespace tidewake
