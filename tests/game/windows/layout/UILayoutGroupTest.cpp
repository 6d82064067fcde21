/*
 * Checks the list that makes its items from templates and keeps their scene objects in list order.
 * The fixture registers a card template, gives the list one switched-off copy of it, and adds
 * cards through add(). Removed items are destroyed only once a frame has run, so the tests step a
 * frame before they check that an item or child is gone.
 */
#include "game/windows/layout/UILayoutGroup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/windows/layout/UIPoolLayoutGroupItem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedTemplate.h"

namespace tidewake {
namespace {

struct CardData : UILayoutGroupItemCreateData {
    std::string label;
};

// Records what the list counted while it initialised the card.
class Card : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::initialize;
    void initialize(UILayoutGroupItemCreateDataPtr createData) override {
        UILayoutGroupItem::initialize(createData);
        if (auto d = std::dynamic_pointer_cast<CardData>(createData)) label = d->label;
        // The start value -2 means the card was never initialised and -1 that it had no parent, so
        // neither can be mistaken for a real count.
        countAtInit = m_parent ? m_parent->itemCount() : -1;
    }
    void refresh() override { ++refreshed; }
    std::string label;
    int countAtInit = -2;
    int refreshed = 0;
};

// The card template does not carry this type, so asking for it tests the refusal.
class OtherItem : public UILayoutGroupItem {};
static_assert(std::is_base_of_v<Zelkor::BasePool, UIPoolLayoutGroupItem>);

class UILayoutGroupTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Ref<engine::SceneObject> root = engine::World::createObject<engine::RectTransform>("List");
        list = root->addComponent<UILayoutGroup>();
        engine::Ref<engine::SceneObject> content =
            engine::World::createObject<engine::RectTransform>("Content", &root->transform());
        list->m_layoutGroup = content->addComponent<engine::VerticalLayoutGroup>();
        // The template stands beside the content object and not in it, so it never counts as an
        // item in order() or in the checks for an empty list.
        engine::Ref<engine::SceneObject> authored = engine::instantiate(std::string_view("Test/Card"), &root->transform());
        // The template is off, so the list has to switch each copy on itself.
        authored->setActive(false);
        list->m_itemTemplates = {authored};
        list->initialize(std::make_shared<UILayoutGroupCreateData>());
    }
    engine::Ref<Card> add(const std::string& label, int32_t templateIndex = 0) {
        auto d = std::make_shared<CardData>();
        d->label = label;
        d->itemTemplateIndex = templateIndex;
        return list->addItem<Card>(d);
    }
    std::string order() const {
        std::string out;
        // Reads the real child order from the scene and not the list's own record, so a difference
        // between the two would show.
        for (engine::SceneObject* child : list->m_layoutGroup->sceneObject().children())
            out += (out.empty() ? "" : " ") + child->getComponent<Card>()->label;
        return out;
    }

    // A member initialiser runs before SetUp, so the template is known by the time SetUp
    // instantiates it by name.
    testing_support::ScopedTemplate cardTemplate{"Test/Card", [] {
        engine::Ref<engine::SceneObject> o = engine::World::createObject<engine::RectTransform>("Card");
        o->getComponent<engine::RectTransform>()->setSizeDelta({300, 80});
        o->addComponent<Card>();
        return o;
    }};
    engine::Ref<UILayoutGroup> list;
};

TEST_F(UILayoutGroupTest, ItemsStandInListOrderAfterAddRemoveAndInsert) {
    engine::Ref<Card> a = add("a"), b = add("b"), c = add("c");
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(b->sceneObject().activeSelf());
    EXPECT_EQ(b->parent().get(), list.get());
    EXPECT_EQ(c->countAtInit, 2);  // initialised before it is counted
    EXPECT_EQ(order(), "a b c");
    EXPECT_TRUE(list->removeItem(b));
    EXPECT_EQ(list->getIndex(b), -1);
    EXPECT_EQ(a->transform().siblingIndex(), 0);
    // No frame has run since the removal, so b is not yet destroyed, but it must already be out of
    // the way for c to have index 1.
    EXPECT_EQ(c->transform().siblingIndex(), 1);
    EXPECT_FALSE(list->removeItem(b));  // not in the list any more
    frames(1);
    EXPECT_FALSE(b);  // destroyed
    add("d");
    EXPECT_TRUE(list->removeChild(c));  // out of the list, not destroyed
    EXPECT_EQ(c->transform().parent(), nullptr);
    // The list holds a and d at this point, and index 0 puts c before both.
    list->setChild(c, 0);
    EXPECT_EQ(order(), "c a d");
    list->setChild(engine::Ref<UILayoutGroupItem>(), 0);
    // The call before this passes an empty reference. The list must still work after it, and the
    // refresh has to reach a exactly once.
    list->refresh();
    EXPECT_EQ(a->refreshed, 1);
    list->removeAll();
    EXPECT_EQ(list->itemCount(), 0);
    // Clearing a list that is already empty must do no harm.
    list->removeAll();
    frames(1);
    EXPECT_TRUE(list->m_layoutGroup->sceneObject().children().empty());
}

TEST_F(UILayoutGroupTest, TemplateIndicesOutOfRangeMakeNothing) {
    EXPECT_EQ(list->getItemSize(0), engine::Vector2(300, 80));
    // The list has one template, so index 1 is the first one out of range and gives a zero size.
    EXPECT_EQ(list->getItemSize(1), engine::Vector2(0, 0));
    EXPECT_FALSE(add("x", 1));
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Invalid itemTemplateIndex 1"));
    EXPECT_EQ(list->itemCount(), 0);
    // An object without the asked item component is refused, and its copy does not linger.
    EXPECT_FALSE(list->addItem<OtherItem>(std::make_shared<UILayoutGroupItemCreateData>()));
    frames(1);
    EXPECT_TRUE(list->m_layoutGroup->sceneObject().children().empty());
}

TEST_F(UILayoutGroupTest, DisposingDestroysTheItemsAndKeepsTheList) {
    add("a");
    add("b");
    // Disposing empties the list but leaves the list component and its content object alive.
    list->Dispose();
    frames(1);
    EXPECT_EQ(list->itemCount(), 0);
    EXPECT_TRUE(list);
    EXPECT_TRUE(list->m_layoutGroup->sceneObject().children().empty());
}

}  // namespace
}  // namespace tidewake
