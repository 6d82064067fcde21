#pragma once
// The daily gift: today's gift is taken, then tomorrow's is reserved.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/windows/base/UIGameWindow.h"

namespace tidewake {

class UIDailyReserveWindow : public UIGameWindow {
public:
    using UIGameWindow::initialize;

    enum class eReserveType : int32_t {
        AcquireFirst = 0,
        Acquire = 1,
        Reserve = 2,
    };

    engine::Ref<engine::Text> m_textTitle;
    engine::Ref<engine::Text> m_textDesc;
    engine::Ref<engine::Text> m_textRewardCount;
    engine::Ref<engine::Text> m_textRewardReserve;
    engine::Ref<engine::Image> m_imgItemIcon;
    engine::Ref<engine::Button> m_btnAqcuire;
    engine::Ref<engine::Button> m_btnReserve;

    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;
    // Texts, buttons and the reward shown for that kind.
    void initializeByType(eReserveType type);
    // Takes today's gift (one press only), then the reserve window opens after the toast.
    void onAcquire();
    // Reserves tomorrow's gift, then toast 2055.
    void onReserve();

protected:
    void onAwake() override;
};

class UIDailyReserveWindowCreateData : public UIGameWindowCreateData {
public:
    UIDailyReserveWindow::eReserveType reserveType = UIDailyReserveWindow::eReserveType::AcquireFirst;
};

}  // namespace tidewake
