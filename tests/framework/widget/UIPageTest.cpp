/*
 * Exercises a page switcher made of a row of dots, a previous and a next button and a name text.
 * initialize() takes the list of page ids and lays out one dot for each, after which setPage() and
 * onNext() change the current index, the lit dot and the state of the buttons. The fixture wires
 * up all these parts by hand, and the tests read them back directly.
 */
#include "framework/widget/UIPage.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedTemplate.h"

namespace {

using engine::Color;
using engine::LogType;
using engine::Ref;

class UIPageTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        page = makeObject("page")->addComponent<Zelkor::UIPage<Zelkor::UIPageButton>>();
        Ref<engine::SceneObject> root(&page->sceneObject());
        Ref<engine::SceneObject> dots = engine::World::createObject<engine::RectTransform>("dots", &root->transform());
        auto& rect = dynamic_cast<engine::RectTransform&>(dots->transform());
        // The width of 500 sets the spacing of the dots that the tests expect.
        rect.setSizeDelta({500, 20});
        Ref<engine::SceneObject> dot = engine::instantiate(dotTemplate.path(), &rect);
        auto& nav = page->m_navigation;
        nav.pointParent = Ref<engine::RectTransform>(&rect);
        // This dot already sits under the parent and serves as the first point, so only the others
        // have to be created.
        nav.instancePoint = dot->getComponent<engine::Image>();
        nav.onColor = Color::yellow();
        nav.offColor = Color::gray();
        // Pointers let the loop fill the page's own two members rather than copies.
        for (Zelkor::UIPageButton* b : {&page->m_prev, &page->m_next}) {
            Ref<engine::SceneObject> o = makeObject("button", root);
            b->button = o->addComponent<engine::Button>();
            b->icon = makeObject("icon", o);
        }
        page->m_name = makeObject("name", root)->addComponent<engine::Text>();
    }
    // Being a member, the template exists before SetUp() instantiates it.
    testing_support::ScopedTemplate dotTemplate{"Test/PageDot", [] {
        Ref<engine::SceneObject> o = engine::World::createObject<engine::RectTransform>("dot");
        o->addComponent<engine::Image>();
        return o;
    }};
    Ref<Zelkor::UIPage<Zelkor::UIPageButton>> page;
};

TEST_F(UIPageTest, FourDotsSitEvenlyAcrossTheParent) {
    const std::vector<int32_t> ids = {10, 11, 12, 13};
    page->initialize(&ids);
    const auto& points = page->m_navigation.points;
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0], page->m_navigation.instancePoint);
    // Four dots cut the width into five gaps of 500 / 5 = 100, counted from the left edge at -250:
    // -250 + 100 = -150, then -50 and so on. With three dots the gap is 500 / 4 = 125, which puts
    // the last one at -250 + 3 * 125 = 125.
    const float xs[] = {-150, -50, 50, 150};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(points[i]->transform().localPosition().x, xs[i], 1e-4f);
        EXPECT_EQ(points[i]->transform().parent().get(), &page->m_navigation.pointParent->sceneObject().transform());
    }
    // Again with three pages: the dots are made anew, not added.
    const std::vector<int32_t> three = {1, 2, 3};
    page->initialize(&three);
    // A frame passes before the children are counted, so that dots dropped by the second call have
    // left the parent.
    frames(1);
    EXPECT_EQ(page->m_navigation.points.size(), 3u);
    EXPECT_EQ(page->m_navigation.pointParent->sceneObject().children().size(), 3u);
    EXPECT_NEAR(page->m_navigation.points[2]->transform().localPosition().x, 125.0f, 1e-4f);
}

TEST_F(UIPageTest, ButtonsFollowThePageAndOutOfRangePagesAreRefused) {
    const std::vector<int32_t> ids = {1, 2, 3};
    page->initialize(&ids);
    ASSERT_TRUE(page->setPage(0));
    // At either end of the list the button without a target is disabled and its icon hidden as
    // well.
    EXPECT_FALSE(page->m_prev.button->interactable());
    EXPECT_FALSE(page->m_prev.icon->activeSelf());
    EXPECT_TRUE(page->m_next.button->interactable());
    EXPECT_TRUE(page->isFirstPage(0));
    EXPECT_EQ(page->m_navigation.points[0]->color(), Color::yellow());
    EXPECT_EQ(page->m_navigation.points[1]->color(), Color::gray());

    page->onNext();
    page->onNext();
    EXPECT_EQ(page->curPageIndex(), 2);
    EXPECT_TRUE(page->isLastPage(2));
    EXPECT_TRUE(page->m_prev.button->interactable());
    EXPECT_TRUE(page->m_prev.icon->activeSelf());
    EXPECT_FALSE(page->m_next.button->interactable());
    EXPECT_FALSE(page->m_next.icon->activeSelf());
    EXPECT_EQ(page->m_navigation.points[2]->color(), Color::yellow());

    EXPECT_FALSE(page->setPage(3));
    EXPECT_FALSE(page->setPage(-1));
    // On the last page onNext() has nowhere to go and leaves both the index and the lit dot alone.
    page->onNext();
    EXPECT_EQ(page->curPageIndex(), 2);
    EXPECT_EQ(page->m_navigation.points[2]->color(), Color::yellow());

    page->setName("Lures");
    EXPECT_EQ(page->m_name->text(), "Lures");
}

TEST_F(UIPageTest, BadDotIndexesAndAMissingListAreReported) {
    page->initialize(nullptr);
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: pageIs is null"));
    const std::vector<int32_t> ids = {1, 2};
    // A null list is only reported, and the page can still be initialized properly afterwards.
    page->initialize(&ids);
    page->setActivePoint(1);
    // With two pages the valid indexes are 0 and 1, so these are the nearest values outside on
    // each side.
    for (int bad : {-1, 2}) {
        log().clear();
        page->setActivePoint(bad);
        EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: Invalid point index " + std::to_string(bad)));
    }
    // A refused index is turned away before any dot is recoloured, so dot 1 stays lit.
    EXPECT_EQ(page->m_navigation.points[1]->color(), Color::yellow());
    EXPECT_EQ(page->m_navigation.points[0]->color(), Color::gray());
}

}  // namespace
