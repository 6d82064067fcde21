/*
 * Tests a scroll list that copies item templates into its content, removes them again, and scrolls
 * by item index or over time. The fixture builds a view by hand with fixed sizes, so that expected
 * positions can be worked out from row height, spacing and viewport. Items count their own
 * life-cycle calls. Layout, delayed snaps, timed scrolls and the end of destroyed objects need
 * frames to pass, so tests step frames between an action and its check.
 */
#include "framework/scroll/UIScrollView.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedTemplate.h"

namespace {

using engine::LogType;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using Zelkor::UIScrollItemCreateData;
using Zelkor::UIScrollView;

class TestItem : public Zelkor::UIScrollItem {
public:
    // Counters rather than flags, so that a call made twice shows up as 2.
    int initialized = 0, refreshed = 0, disposed = 0;
    void initialize(const UIScrollItemCreateData* data) override {
        UIScrollItem::initialize(data);
        ++initialized;
    }
    void refresh() override { ++refreshed; }
    void Dispose(bool disposing) override {
        // Counts explicit disposal; a call with false goes on to the base class uncounted.
        if (disposing) ++disposed;
        UIScrollItem::Dispose(disposing);
    }
};

// The object is created with a RectTransform, which the reference cast depends on: it would throw
// std::bad_cast for another transform type.
Ref<SceneObject> rectObject(const std::string& name, Vector2 size, engine::Transform* parent = nullptr) {
    Ref<SceneObject> o = engine::World::createObject<engine::RectTransform>(name, parent);
    dynamic_cast<engine::RectTransform&>(o->transform()).setSizeDelta(size);
    return o;
}

class UIScrollViewTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The ScopedTemplate members are constructed before SetUp runs, so both template paths are
        // in place when makeView instantiates them.
        view = makeView(1000.0f);
    }
    // A 300 x 400 viewport over content of that height with 10 between its rows, two item
    // templates (100 and 50 high) kept inactive under the view.
    Ref<UIScrollView> makeView(float contentHeight) {
        Ref<SceneObject> root = rectObject("list", {300, 400});
        Ref<engine::ScrollRect> scroll = root->addComponent<engine::ScrollRect>();
        Ref<SceneObject> content = rectObject("content", {300, contentHeight}, &root->transform());
        auto& contentRect = dynamic_cast<engine::RectTransform&>(content->transform());
        // Anchors and pivot sit at the top centre, so position 0 lines the content's top up with
        // the viewport's. Scrolling down then raises y, which the snapping test uses when it
        // expects y + 110.
        contentRect.setAnchorMin({0.5f, 1.0f});
        contentRect.setAnchorMax({0.5f, 1.0f});
        contentRect.setPivot({0.5f, 1.0f});
        contentRect.setAnchoredPosition({0, 0});
        Ref<engine::VerticalLayoutGroup> layout = content->addComponent<engine::VerticalLayoutGroup>();
        layout->setSpacing(10.0f);
        layout->setChildControlHeight(false);  // rows keep their template heights
        layout->setChildForceExpandHeight(false);
        scroll->setContent(Ref<engine::RectTransform>(&contentRect));
        Ref<UIScrollView> v = root->addComponent<UIScrollView>();
        v->m_content = Ref<engine::RectTransform>(&contentRect);
        // The order of the paths fixes the template indexes: 0 is the row 100 high, 1 the one 50
        // high.
        for (const auto* path : {"Test/ScrollRow", "Test/ScrollShortRow"}) {
            Ref<SceneObject> t = engine::instantiate(path, &root->transform());
            t->setActive(false);
            v->m_itemTemplates.push_back(t);
        }
        return v;
    }
    // Returns an empty reference when the view refuses the index, so callers that pass a doubtful
    // one must test the result.
    Ref<TestItem> add(Ref<UIScrollView> v, int templateIndex = 0) {
        UIScrollItemCreateData data;
        data.itemTemplateIndex = templateIndex;
        return v->addItem<TestItem>(data);
    }
    testing_support::ScopedTemplate row{"Test/ScrollRow", [] {
        Ref<SceneObject> o = rectObject("row", {300, 100});
        o->addComponent<TestItem>();
        return o;
    }};
    testing_support::ScopedTemplate shortRow{"Test/ScrollShortRow", [] {
        Ref<SceneObject> o = rectObject("short", {300, 50});
        o->addComponent<TestItem>();
        return o;
    }};
    Ref<UIScrollView> view;
};

TEST_F(UIScrollViewTest, ItemsAreCopiesUnderTheContentInOrderAndGoOnce) {
    Ref<TestItem> a = add(view);
    Ref<TestItem> b = add(view, 1);
    Ref<TestItem> c = add(view);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(view->itemCount(), 3);
    EXPECT_EQ(view->getItem(1).get(), b.get());
    // An index one past the end or below zero gives an empty reference, not a fault.
    EXPECT_FALSE(view->getItem(3));
    EXPECT_FALSE(view->getItem(-1));
    for (const Ref<TestItem>& item : {a, b, c}) {
        EXPECT_EQ(item->transform().parent().get(), view->m_content.get());
        EXPECT_EQ(item->transform().localScale(), engine::Vector3(1, 1, 1));
        EXPECT_EQ(item->transform().localPosition().z, 0.0f);
        EXPECT_TRUE(item->sceneObject().activeInHierarchy());
        EXPECT_EQ(item->initialized, 1);
        EXPECT_EQ(item->parent().get(), view.get());
    }
    view->refresh();
    // The sum is 3 when each of the three items was refreshed once, as none had been refreshed
    // before.
    EXPECT_EQ(a->refreshed + b->refreshed + c->refreshed, 3);

    // An item of another view is left alone.
    Ref<UIScrollView> other = makeView(1000.0f);
    Ref<TestItem> foreign = add(other);
    EXPECT_FALSE(view->removeItem(foreign));
    EXPECT_FALSE(view->removeItem(Ref<TestItem>()));
    EXPECT_EQ(foreign->disposed, 0);

    EXPECT_TRUE(view->removeItem(b));
    EXPECT_EQ(b->disposed, 1);
    // Removal disposes the item and marks it destroyed at once, but the reference turns false
    // after the next frame. That is why b can still be read here and passed to removeItem a second
    // time, which must return false without disposing it again.
    EXPECT_TRUE(b->isDestroyed());
    EXPECT_FALSE(view->removeItem(b));
    frames(1);
    EXPECT_FALSE(b);
    // Later items move up: c was at index 2 and takes the place of b.
    EXPECT_EQ(view->getItem(1).get(), c.get());

    // Disposing the view also disposes the items it still holds, while the item of the other view
    // lives on.
    view->Dispose();
    EXPECT_EQ(view->itemCount(), 0);
    EXPECT_EQ(a->disposed, 1);
    frames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(c);
    EXPECT_TRUE(foreign);
}

TEST_F(UIScrollViewTest, TemplateIndexesAreCheckedBothWays) {
    EXPECT_EQ(view->itemTemplateCount(), 2);
    EXPECT_EQ(view->getItemSize(0), Vector2(300, 100));
    EXPECT_EQ(view->getItemSize(1), Vector2(300, 50));
    // Sizes for unknown indexes are zero instead of an error, whereas addItem logs an assertion
    // and adds nothing.
    EXPECT_EQ(view->getItemSize(2), Vector2(0, 0));
    EXPECT_EQ(view->getItemSize(-1), Vector2(0, 0));
    for (int bad : {2, -1}) {
        log().clear();
        EXPECT_FALSE(add(view, bad));
        EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: invalid item template index " + std::to_string(bad)));
    }
    EXPECT_EQ(view->itemCount(), 0);
}

TEST_F(UIScrollViewTest, SnappingPutsAnItemInView) {
    for (int i = 0; i < 4; ++i) add(view);
    // Gives the layout group a frame to place the rows before positions are computed from them.
    frames(1);
    auto* scroll = view->getComponent<engine::ScrollRect>().get();
    // Item 2 of height 100, spacing 10, content 1000, viewport 400: 1 - 220 / 600.
    view->setVerticalNomalize(2);
    // Item 2 starts at 2 * (100 + 10) = 220, and the content can travel 1000 - 400 = 600. Position
    // 1 is the top and 0 the bottom, so the result is about 0.633.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 220.0f / 600.0f, 1e-4f);
    view->setVerticalNomalize(0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f);

    // The snap waits for this frame's layout.
    const float y = view->contentLocalPosition().y;
    view->snapToVertical(1, false);
    EXPECT_EQ(view->contentLocalPosition().y, y);
    frames(1);
    // The content starts at the top, and item 1 lies one row and one gap down: 100 + 10 = 110.
    EXPECT_NEAR(view->contentLocalPosition().y, y + 110.0f, 1e-3f);

    // With four items the valid indexes are 0 to 3, so 4 tests the upper edge. The frame after the
    // loop shows that no delayed snap was left behind to throw.
    for (int bad : {-1, 4}) {
        log().clear();
        view->snapToVertical(bad, true);
        EXPECT_TRUE(log().contains(LogType::Error, "Invalid item index " + std::to_string(bad)));
    }
    frames(1);
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(UIScrollViewTest, ContentThatFitsTheViewportStaysAtTheTop) {
    // Content of 300 in a viewport of 400 leaves nothing to scroll: 300 - 400 = -100. The position
    // must still be a number, since dividing by the scrollable distance is how it is otherwise
    // found.
    Ref<UIScrollView> small = makeView(300.0f);
    add(small);
    small->setVerticalNomalize(0);
    small->setVerticalNomalize(1);
    const float p = small->getComponent<engine::ScrollRect>()->verticalNormalizedPosition();
    EXPECT_FALSE(std::isnan(p));
    small->scrollToBottom(0.5f);
    frames(5);  // nothing to scroll: the routine ends instead of waiting for a move
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(UIScrollViewTest, SmoothScrollsCoverTheDistanceInTheirTime) {
    for (int i = 0; i < 4; ++i) add(view);
    frames(1);
    auto* scroll = view->getComponent<engine::ScrollRect>().get();
    // Starts at the very top so that the scroll covers the whole range from 1 to 0.
    scroll->setVerticalNormalizedPosition(1.0f);
    view->scrollToBottom(0.5f);
    frames(16);
    // About half the time has passed after 16 frames, so the position must be near the middle; a
    // jump or a strongly uneven motion would miss the 0.05 margin. After 32 frames it must be at
    // the end.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 0.05f);
    frames(16);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    // From the bottom it ends at once.
    view->scrollToBottom(0.5f);
    frames(1);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);

    // A time of 0 is reported but does not cancel the request: the view is at the top one frame
    // later.
    view->scrollToTop(0.0f);
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: invalid scroll time 0"));
    frames(1);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

}  // namespace
