#pragma once
// The fish ate the bait: the lost bait's stars, and its recovery after a rewarded video.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/data/enums/eSizeType.h"
#include "game/windows/base/UIGameWindow.h"
#include "game/windows/base/UIOpenRecords.h"

namespace tidewake {

class UIFailedWindow : public UIGameWindow {
public:
    using UIGameWindow::initialize;
    using UIGameWindow::onClose;

    // ---- authored: one star per size step, at least four ----
    std::vector<engine::Ref<engine::Image>> m_imgStars;

    // Shows the bait's stars and takes the bait away.
    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;
    // The close button and a tap outside: the game window's fade-out close.
    void onClose() override { UIGameWindow::onClose(); }
    // Bound to the video button: the reward closes the window and gives the bait back, once.
    void onAdsRecovery();

    eSizeType sizeType() const { return m_sizeType; }

private:
    // After the close: the bait back, effect, sound and toast.
    static void onCloseByRecovery(eSizeType sizeType);

    eSizeType m_sizeType = eSizeType::None;
    bool m_isRecovered = false;
};

}  // namespace tidewake
