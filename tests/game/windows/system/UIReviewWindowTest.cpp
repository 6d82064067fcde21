/*
 * Rates through the star row of the review window and checks when the store page opens: a rating
 * of 4 stars opens it, one of 3 does not. The window is opened anew for the second rating.
 */
#include "game/windows/system/UIReviewWindow.h"

#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "tests/game/windows/WindowsTest.h"

namespace tidewake {
namespace {

class UIReviewWindowTest : public windows_test::WindowsTest {};

TEST_F(UIReviewWindowTest, ATapSelectsTheStarsUpToItAndAGoodRatingOpensTheStore) {
    ui().openReviewWindow(data());
    frames(30);
    engine::Ref<UIReviewWindow> review = window<UIReviewWindow>(eWindow::ReviewWindow);
    ASSERT_TRUE(review);
    UIReviewGradeController& stars = *review->m_uiReviewGradeController;
    ASSERT_EQ(stars.grades().size(), 5u);
    // Goes down as well as up: the counts are 3, 1, 5 and 4, so a lower tap must clear the stars
    // above it. The last tap leaves the 4 stars used below.
    for (int tapped : {2, 0, 4, 3}) {
        SCOPED_TRACE(tapped);
        stars.grades()[tapped]->onClick();
        EXPECT_EQ(stars.getSelectedCount(), tapped + 1);
        EXPECT_NE(stars.grades()[tapped]->m_imgIcon->sprite(), nullptr);
    }
    // Addresses accumulate, so both ratings are judged by growth from this size.
    const size_t before = engine::Application::openedURLs().size();
    review->onRateIt();  // 4 stars
    ASSERT_EQ(engine::Application::openedURLs().size(), before + 1);
    EXPECT_EQ(engine::Application::openedURLs().back(), "market://details?id=" + engine::Application::identifier());
    settle();
    EXPECT_FALSE(window(eWindow::ReviewWindow));

    ui().openReviewWindow(data());
    frames(30);
    review = window<UIReviewWindow>(eWindow::ReviewWindow);
    ASSERT_TRUE(review);
    review->m_uiReviewGradeController->grades()[2]->onClick();
    review->onRateIt();  // 3 stars: no store page
    EXPECT_EQ(engine::Application::openedURLs().size(), before + 1);
}

}  // namespace
}  // namespace tidewake
