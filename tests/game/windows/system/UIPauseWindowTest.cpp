/*
 * Tests the pause window's count-down against the global time scale. open() stops time before the
 * window appears, runCountDown counts from 3 and resumes, reset interrupts it, and onResume skips
 * it. Elapsed time is measured in frames of 1/60 second, so the frame counts below are really
 * durations.
 */
#include "game/windows/system/UIPauseWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "tests/game/windows/WindowsTest.h"

namespace tidewake {
namespace {

class UIPauseWindowTest : public windows_test::WindowsTest {
protected:
    engine::Ref<UIPauseWindow> open() {
        // With the scale at 0 beforehand, a count-down that waited for scaled time would never
        // finish.
        engine::Time::setTimeScale(0.0f);
        ui().openPauseWindow(data());
        return window<UIPauseWindow>(eWindow::PauseWindow);
    }
};

TEST_F(UIPauseWindowTest, TheCountDownShowsThreeTwoOneThenResumes) {
    engine::Ref<UIPauseWindow> pause = open();
    ASSERT_TRUE(pause);
    EXPECT_EQ(pause->m_text->text(), "3");
    pause->runCountDown();
    pause->runCountDown();  // a second press while it runs does nothing
    std::vector<std::string> seen;
    float seconds = 0.0f;
    // The window closing ends the loop, and the 5 second cap keeps a stuck count-down from hanging
    // the run. A text is noted only when it changes, so about 180 frames give three entries.
    while (window(eWindow::PauseWindow) && seconds < 5.0f) {
        const std::string text = pause->m_text->text();
        if (seen.empty() || seen.back() != text) seen.push_back(text);
        frames(1);
        seconds += 1.0f / 60.0f;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_NEAR(seconds, 3.0f, 0.1f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(ui().windowCount(), 0);
}

TEST_F(UIPauseWindowTest, ResetStopsTheCountDownAndItCanStartAgain) {
    engine::Ref<UIPauseWindow> pause = open();
    ASSERT_TRUE(pause);
    pause->runCountDown();
    // 70 frames are about 1.17 seconds, enough to go from 3 to 2.
    frames(70);
    EXPECT_EQ(pause->count(), 2);
    pause->reset();
    EXPECT_EQ(pause->m_text->text(), "Paused");
    EXPECT_EQ(pause->m_text->color(), engine::Color::white());
    // 4 seconds, longer than a whole count-down, so one still running would have closed the
    // window.
    frames(240);
    EXPECT_TRUE(window(eWindow::PauseWindow));  // stopped: still paused
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    pause->runCountDown();
    EXPECT_TRUE(pause->isRunCountDown());
    frames(200);
    EXPECT_FALSE(window(eWindow::PauseWindow));
}

TEST_F(UIPauseWindowTest, ResumeAtOnceAndACountOfZeroDoesNotStopTime) {
    engine::Ref<UIPauseWindow> pause = open();
    ASSERT_TRUE(pause);
    pause->runCountDown();
    frames(30);
    pause->onResume();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The time scale is back at once, but the window needs a frame to go.
    frames(1);
    EXPECT_FALSE(window(eWindow::PauseWindow));
    // The killed count-down of the closed window never sets the time scale again.
    engine::Time::setTimeScale(0.5f);
    frames(240);
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);

    pause = open();
    ASSERT_TRUE(pause);
    // With nothing to count, runCountDown resumes within the call itself.
    pause->m_defaultCount = 0;
    pause->runCountDown();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    frames(1);
    EXPECT_FALSE(window(eWindow::PauseWindow));
}

}  // namespace
}  // namespace tidewake
