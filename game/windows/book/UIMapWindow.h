#pragma once
// A map window with an opener and no caller; it shows nothing of its own.

#include "game/windows/base/UIGameWindow.h"

namespace tidewake {

class UIMapWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;
    using UIGameWindow::initialize;
    using UIGameWindow::onClose;

    void Dispose(bool disposing) override { UIGameWindow::Dispose(disposing); }
    void initialize(Zelkor::UIWindowCreateDataPtr createData) override { UIGameWindow::initialize(createData); }
    void refresh() override {}
    void onClose() override { UIGameWindow::onClose(); }
};

}  // namespace tidewake
