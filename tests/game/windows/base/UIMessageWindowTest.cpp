/*
 * Checks the message window: which buttons a type shows, when the chosen action runs, and how a
 * toast dialog closes by itself. The callbacks write to `trace`, and the yes action adds the
 * number of windows open at that moment, so one entry shows both that it ran and that the dialog
 * had already gone.
 */
#include "game/windows/base/UIMessageWindow.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/game/windows/base/WindowTestScene.h"

namespace tidewake {
namespace {

class UIMessageWindowTest : public shell_test::WindowTestScene {
protected:
    // Sets the yes and close actions but none for No. The callbacks use the fixture, so they must
    // not run after the test has ended.
    std::shared_ptr<UIMessageWindowCreateData> dialog(UIMessageWindow::eType type) {
        auto d = std::make_shared<UIMessageWindowCreateData>();
        d->messageType = type;
        d->desc = "Sell everything?";
        d->callbackYes = [this] { trace.push_back(std::string("yes, windows ") + std::to_string(ui().windowCount())); };
        d->callbackClose = [this] { trace.push_back("close"); };
        return d;
    }
    engine::Ref<UIMessageWindow> open(std::shared_ptr<UIMessageWindowCreateData> d) {
        ui().openMessageWindow(std::move(d));
        return window<UIMessageWindow>(eWindow::MessageWindow);
    }
};

TEST_F(UIMessageWindowTest, EachTypeShowsItsButtons) {
    struct Case {
        UIMessageWindow::eType type;
        bool close, ok, yes, no;
    };
    // Flags in the order close, ok, yes, no. A toast shows no button, which is why it needs a
    // closing time.
    const Case cases[] = {{UIMessageWindow::eType::None, true, false, false, false},
                          {UIMessageWindow::eType::Ok, false, true, false, false},
                          {UIMessageWindow::eType::YesNo, false, false, true, true},
                          {UIMessageWindow::eType::Toast, false, false, false, false}};
    for (const Case& c : cases) {
        engine::Ref<UIMessageWindow> w = open(dialog(c.type));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->m_desc->text(), "Sell everything?");
        EXPECT_EQ(w->m_btnClose->sceneObject().activeSelf(), c.close);
        EXPECT_EQ(w->m_btnOk->sceneObject().activeSelf(), c.ok);
        EXPECT_EQ(w->m_btnYes->sceneObject().activeSelf(), c.yes);
        EXPECT_EQ(w->m_btnNo->sceneObject().activeSelf(), c.no);
        // Closes without a fade and lets a frame pass, so that the next open() does not meet this
        // dialog under the same path.
        w->onCloseImmediate();
        frames(1);
    }
}

TEST_F(UIMessageWindowTest, TheChosenActionRunsOnceAfterTheWindowIsGone) {
    engine::Ref<UIMessageWindow> w = open(dialog(UIMessageWindow::eType::Ok));
    frames(20);
    ASSERT_TRUE(uiInput().click(*w->m_btnOk));
    // The click itself must still succeed; only its effect is dropped.
    ASSERT_TRUE(uiInput().click(*w->m_btnOk));  // during the fade-out: ignored
    EXPECT_TRUE(trace.empty());
    frames(20);
    // Ok runs the yes action, and does so when the window count has already fallen to 0.
    EXPECT_EQ(trace, (testing_support::Trace{"yes, windows 0"}));
    // A tap outside runs the close action; a Yes/No dialog without callbackNo closes quietly.
    open(dialog(UIMessageWindow::eType::Ok));
    frames(20);
    uiInput().tap({5.0f, 5.0f});
    frames(20);
    EXPECT_EQ(trace.back(), "close");
    w = open(dialog(UIMessageWindow::eType::YesNo));
    frames(20);
    trace.clear();
    // The trace was emptied first, so this also shows that No does not fall back to the close
    // action.
    ASSERT_TRUE(uiInput().click(*w->m_btnNo));
    frames(20);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(ui().windowCount(), 0);
}

TEST_F(UIMessageWindowTest, AToastDialogShorterThanItsFadeInStillCloses) {
    auto d = dialog(UIMessageWindow::eType::Toast);
    // The time runs out during the fade-in, when an ordinary close is ignored, so the dialog has
    // to close later instead of staying open.
    d->closeToastDuration = 0.1f;
    open(d);
    frames(60);
    EXPECT_EQ(ui().windowCount(), 0);
    EXPECT_EQ(trace, (testing_support::Trace{"close"}));
    // Scaled time: at time scale 0 it waits.
    d = dialog(UIMessageWindow::eType::Toast);
    d->closeToastDuration = 1.0f;
    open(d);
    engine::Time::setTimeScale(0.0f);
    frames(120);
    EXPECT_EQ(ui().windowCount(), 1);
    // The scale is global, so it is set back to 1 here, and the remaining second can then run out.
    engine::Time::setTimeScale(1.0f);
    frames(100);
    EXPECT_EQ(ui().windowCount(), 0);
}

}  // namespace
}  // namespace tidewake
