#pragma once
// The opening arguments of every game window; each window's own record derives from it.

#include <memory>

#include "engine/core/Ref.h"
#include "framework/window/UIWindowCreateData.h"

namespace tidewake {

class UIGameWindow;

class UIGameWindowCreateData : public Zelkor::UIWindowCreateData {
public:
    // A tap outside the window body closes the window.
    bool useBlockTouchToClose = true;
    // The camera blur is on while the window is open.
    bool useBlur = false;
    // The window fades in when it opens.
    bool useFade = true;
    // The window replaces the window below instead of dimming it.
    bool isMainWindow = false;
    // The back key does not close the window.
    bool useBlockEscapeKey = false;
    // The window below; the opener fills it when left empty.
    engine::Ref<UIGameWindow> prevWindow;
};

using UIGameWindowCreateDataPtr = std::shared_ptr<UIGameWindowCreateData>;

}  // namespace tidewake
