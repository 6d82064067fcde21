#pragma once
// Asks whether to clear every tutorial: the running step hides and time stands while it shows.

#include "game/windows/base/UIGameWindow.h"

namespace tidewake {

class UITutorialSkipWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;
    using UIGameWindow::initialize;
    using UIGameWindow::onClose;

    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;
    // Clears every tutorial, drops the running step, closes.
    void onSkip();
    void onClose() override;

private:
    bool m_isPrevTimeStop = false;
};

}  // namespace tidewake
