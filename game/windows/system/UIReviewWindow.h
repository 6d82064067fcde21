#pragma once
// The rating window: a row of stars; a rating above 3 opens the store page.

#include "engine/core/Ref.h"
#include "game/windows/base/UIGameWindow.h"
#include "game/windows/system/UIReviewGradeController.h"

namespace tidewake {

class UIReviewWindow : public UIGameWindow {
public:
    using UIGameWindow::initialize;

    // Authored (required).
    engine::Ref<UIReviewGradeController> m_uiReviewGradeController;

    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;
    // Closes; above 3 stars opens "market://details?id=" with the application's identifier.
    void onRateIt();
};

}  // namespace tidewake
