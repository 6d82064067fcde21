#pragma once
// Shown while the application is paused with the hook out (time scale 0): resumes at once, or
// after a count-down that runs on unscaled time (3, 2, 1, then play).

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/windows/base/UIGameWindow.h"

namespace tidewake {

class UIPauseWindow : public UIGameWindow {
public:
    using UIGameWindow::initialize;

    // Authored: the count-down text.
    engine::Ref<engine::Text> m_text;
    // Authored: the count-down start.
    int32_t m_defaultCount = 3;

    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;
    // Time scale 1, the main HUD back, closed at once.
    void onResume();
    // Starts the count-down (nothing while one runs); a start of 0 or less resumes at once.
    void runCountDown();
    // Stops the count-down and shows text 2071.
    void reset();
    // Also stops the count-down, so its tweens never act on a closed window.
    void onCloseImmediate() override;

    int32_t count() const { return m_count; }
    bool isRunCountDown() const { return m_isRunCountDown; }

protected:
    void onAwake() override;
    void onDestroy() override;

private:
    void showCount();
    void killTweens();

    engine::Ref<engine::RectTransform> m_rectText;
    int32_t m_count = 0;
    bool m_isRunCountDown = false;
    engine::Tween m_alphaTween;
    engine::Tween m_scaleTween;
};

}  // namespace tidewake
