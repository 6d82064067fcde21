/*
 * Checks how a tab bar and its items work together: items placed under the bar are registered by
 * id in initialize(), and setTab() or a click on an item then moves the selection. The items here
 * record select and unselect calls in the fixture's trace instead of changing their looks, so the
 * order of calls can be compared.
 */
#include "framework/tab/UITab.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/DuplicateKey.h"
#include "framework/tab/UITabItem.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LogType;
using engine::Ref;
using testing_support::Trace;

class TraceItem : public Zelkor::UITabItem {
public:
    explicit TraceItem(Trace& trace) : m_trace(trace) {}
    void unselect() override { m_trace.push_back("unselect " + std::to_string(id())); }
    void select() override { m_trace.push_back("select " + std::to_string(id())); }

private:
    Trace& m_trace;
};

class UITabTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        bar = makeObject("bar")->addComponent<Zelkor::UITab>();
    }
    Ref<TraceItem> addItem(int id) {
        Ref<TraceItem> item =
            makeObject("item" + std::to_string(id), Ref<engine::SceneObject>(&bar->sceneObject()))
                ->addComponent<TraceItem>(trace);
        // Must be set before bar->initialize(), which registers items under their id.
        item->m_id = id;
        return item;
    }
    Ref<Zelkor::UITab> bar;
};

TEST_F(UITabTest, FirstSelectionUnselectsAllThenOnlyThePrevious) {
    for (int id : {0, 1, 2}) addItem(id);
    bar->initialize();
    // Asking for -1 before a first selection calls no item.
    bar->setTab(-1);
    EXPECT_TRUE(trace.empty());
    // Nothing is selected yet, so each item is unselected once, item 1 included, before 1 is
    // selected. The later switch touches just the old and the new one, and repeating it does
    // nothing.
    bar->setTab(1);
    EXPECT_EQ(trace, (Trace{"unselect 0", "unselect 1", "unselect 2", "select 1"}));
    trace.clear();
    bar->setTab(2);
    bar->setTab(2);
    EXPECT_EQ(trace, (Trace{"unselect 1", "select 2"}));
    EXPECT_EQ(bar->selectTabItemId(), 2);
    // A click goes through the bar.
    bar->getTabItem(0)->onClick();
    EXPECT_EQ(bar->selectTabItemId(), 0);
}

TEST_F(UITabTest, InactiveItemsAreNotRegisteredAndUnknownIdsChangeNothing) {
    addItem(0);
    // Switched off before initialize(), so 5 stays unknown to the bar: setTab(5) logs an error,
    // leaves the selection at 0 and calls no item.
    addItem(5)->sceneObject().setActive(false);
    bar->initialize();
    EXPECT_EQ(bar->tabItemCount(), 1u);
    bar->setTab(0);
    trace.clear();
    bar->setTab(5);
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: 5 is not found"));
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(bar->selectTabItemId(), 0);

    Ref<TraceItem> loose = makeObject("loose")->addComponent<TraceItem>(trace);
    // This item never went through a bar's initialize(), so it has no bar to pass the click to.
    loose->onClick();
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: m_tab is null"));
    // A second active item with id 0 makes the registration throw.
    addItem(0);
    EXPECT_THROW(bar->initialize(), Zelkor::DuplicateKey);
}

TEST_F(UITabTest, InfoWithoutSpriteHidesTheBackgroundButRecoloursTheText) {
    Ref<TraceItem> item = addItem(0);
    item->m_bg = item->sceneObject().addComponent<engine::Image>();
    item->m_text =
        makeObject("label", Ref<engine::SceneObject>(&item->sceneObject()))->addComponent<engine::Text>();
    Zelkor::UITab::ItemInfo info;
    info.textColor = engine::Color::red();
    item->setInfo(info);
    EXPECT_FALSE(item->m_bg->enabled());
    EXPECT_EQ(item->m_text->color(), engine::Color::red());
    info.bg = std::make_shared<engine::Sprite>("tab", engine::Rect(0, 0, 10, 10));
    info.bgColor = engine::Color::blue();
    // Giving a sprite later has to switch the image back on, since the first setInfo() disabled
    // it.
    item->setInfo(info);
    EXPECT_TRUE(item->m_bg->enabled());
    EXPECT_EQ(item->m_bg->sprite(), info.bg);
    EXPECT_EQ(item->m_bg->color(), engine::Color::blue());
    item->setText("Shop");
    EXPECT_EQ(item->m_text->text(), "Shop");
}

}  // namespace
