/*
 * Builds a three-tab bar in code, registers it as a template and checks what selecting a tab does
 * to pages, texts and markers. SetUp() instantiates the template and initializes the bar, so a
 * test starts with a bar ready for setTab(). Tabs are addressed in two ways: item() and page()
 * take an index from 0, setTab() takes the id from 1, so setTab(2) shows page(1).
 */
#include "game/windows/tab/UIWindowTab.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/windows/tab/UIWindowTabItem.h"
#include "tests/game/ShellTest.h"
#include "tests/support/ScopedTemplate.h"

namespace tidewake {
namespace {

// Counts refreshMarker() calls instead of doing the base class's work, so a test can tell how
// often the bar asked.
class MarkedTab : public UIWindowTabItem {
public:
    void refreshMarker() override { ++refreshed; }
    int refreshed = 0;
};

// Needs a parent, which it dereferences; the root of the bar is therefore created without this
// helper.
engine::Ref<engine::SceneObject> rect(const std::string& name, engine::Ref<engine::SceneObject> parent,
                                      engine::Vector2 size) {
    engine::Ref<engine::SceneObject> o = engine::World::createObject<engine::RectTransform>(name, &parent->transform());
    o->getComponent<engine::RectTransform>()->setSizeDelta(size);
    return o;
}

class UIWindowTabTest : public shell_test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Language and tables come before initialize(), as the bar's texts are looked up by id and
        // compared in English.
        useLanguage(eLanguage::En);
        loadTables();
        engine::Ref<engine::SceneObject> bar = engine::instantiate(std::string_view("Test/TabBar"));
        tab = bar->getComponent<UIWindowTab>();
        tab->initialize();
    }
    // The unchecked cast holds because the template adds MarkedTab to its buttons and no other tab
    // type. An index outside the bar throws from at().
    MarkedTab& item(int i) { return *static_cast<MarkedTab*>(tab->tabItems().at(static_cast<std::size_t>(i)).get()); }
    engine::SceneObject& page(int i) { return *item(i).m_objTabWindow; }
    float pageAlpha(int i) { return page(i).getComponent<engine::CanvasGroup>()->alpha(); }

    // Declared as a member, so the template exists before SetUp() instantiates it by name.
    testing_support::ScopedTemplate barTemplate{"Test/TabBar", [] {
        engine::Ref<engine::SceneObject> root = engine::World::createObject<engine::RectTransform>("Bar");
        engine::Ref<engine::SceneObject> desc = rect("Desc", root, {600, 40});
        for (int i = 0; i < 3; ++i) {
            engine::Ref<engine::SceneObject> button = rect("Tab" + std::to_string(i), root, {160, 64});
            engine::Ref<engine::SceneObject> name = rect("Name", button, {160, 64});
            engine::Ref<engine::SceneObject> marker = rect("Marker", button, {32, 32});
            engine::Ref<engine::SceneObject> page = rect("Page" + std::to_string(i), root, {600, 800});
            page->getComponent<engine::RectTransform>()->setAnchoredPosition({0, -100});
            page->addComponent<engine::CanvasGroup>();
            auto t = button->addComponent<MarkedTab>();
            t->m_id = i + 1;
            t->m_textTabName = name->addComponent<engine::Text>();
            t->m_objTabWindow = page;
            // The first two tabs get the description ids 2210 and 2211; the third gets 0 on
            // purpose, for the test of the error message.
            t->m_tabDescStringId = i == 2 ? 0 : 2210 + i;
            t->m_uiMarker = marker->getComponent<engine::RectTransform>();
        }
        auto bar = root->addComponent<UIWindowTab>();
        bar->m_textTabDesc = desc->addComponent<engine::Text>();
        return root;
    }};
    engine::Ref<UIWindowTab> tab;
};

TEST_F(UIWindowTabTest, SelectingATabShowsItsPageAndHidesTheOthersAlsoAtTimeScaleZero) {
    ASSERT_EQ(tab->tabItems().size(), 3u);
    EXPECT_EQ(item(0).refreshed, 1);  // markers refreshed when the bar woke
    engine::Time::setTimeScale(0.0f);
    tab->setTab(2);
    EXPECT_EQ(tab->textTabDesc()->text(), "Bigger boats sail farther and carry more fish.");
    // The page starts 25 below its authored y of -100 and slides back up to it.
    EXPECT_EQ(page(1).getComponent<engine::RectTransform>()->anchoredPosition(), engine::Vector2(0, -125));
    // The slide and the fade must finish in these frames although the time scale is 0, so they
    // cannot run on scaled time.
    frames(31);
    EXPECT_FALSE(page(0).activeSelf());
    EXPECT_FALSE(page(2).activeSelf());
    EXPECT_TRUE(page(1).activeSelf());
    EXPECT_FLOAT_EQ(pageAlpha(1), 1.0f);
    EXPECT_EQ(page(1).getComponent<engine::RectTransform>()->anchoredPosition(), engine::Vector2(0, -100));
    EXPECT_EQ(item(1).m_textTabName->color(), engine::Color::white());
    EXPECT_EQ(item(0).m_textTabName->color(), engine::Color(0, 0, 0, 0.3f));
    // The selected tab again: nothing replays.
    tab->setTab(2);
    EXPECT_FLOAT_EQ(pageAlpha(1), 1.0f);
    // Another tab: only the previous one fades out.
    tab->setTab(1);
    frames(31);
    EXPECT_FALSE(page(1).activeSelf());
    EXPECT_TRUE(page(0).activeSelf());
    EXPECT_EQ(tab->textTabDesc()->text(), "Bait items for your next cast.");
}

TEST_F(UIWindowTabTest, ATabWithoutADescriptionIdIsReportedAndTheMarkerSitsLeftOfTheTab) {
    EXPECT_TRUE(log().contains(engine::LogType::Error, "m_tabDescStringId 0"));
    // Without this the message logged during SetUp() would satisfy the next check as well.
    log().clear();
    tab->setTab(3);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "m_tabDescStringId 0"));
    item(0).setLayoutHorizontal();
    // The marker's x lies further left than half the tab's width of 160, which is 80.
    EXPECT_EQ(item(0).m_uiMarker->anchoredPosition(), engine::Vector2(-100, -5));
    item(0).setActiveMarker(false);
    EXPECT_FALSE(item(0).m_uiMarker->sceneObject().activeSelf());
    tab->refreshMarker();
    // One refresh from SetUp() and one from the line above make 2, so selecting tab 3 must not
    // have refreshed its marker.
    EXPECT_EQ(item(2).refreshed, 2);
}

}  // namespace
}  // namespace tidewake
