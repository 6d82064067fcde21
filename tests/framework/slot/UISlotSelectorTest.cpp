/*
 * Drives a slot reel through layout, wrapping, a full spin, unusable settings and the sample's
 * button. makeSelector() builds the cells, initialize() fills them with copies of a template, and
 * run() takes the item to land on and a callback. After that frames() advances the reel step by
 * step until isRunning() turns false. Items are followed by address when they change cells, and by
 * NumberItem's number when only their look is copied.
 */
#include "framework/slot/UISlotSelector.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/World.h"
#include "engine/resources/Templates.h"
#include "engine/ui/RectTransform.h"
#include "framework/slot/UISlotSelectorSample.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedTemplate.h"

namespace {

using engine::LogType;
using engine::Ref;
using engine::SceneObject;
using Zelkor::UISlotSelector;
using Zelkor::UISlotSelectorNode;
using Zelkor::UISlotSelectorNodeItem;

// Shows a number; copy() takes another item's number.
class NumberItem : public UISlotSelectorNodeItem {
public:
    int number = 0;
    // Taking the buffer index gives every copy in the buffer its own number, so the looks can be
    // told apart.
    void initialize(Ref<engine::Transform> parent, int32_t bufferIndex) override {
        UISlotSelectorNodeItem::initialize(parent, bufferIndex);
        number = bufferIndex;
    }
    // Copies the look only, not the object, and an item of another type leaves the number as it
    // was.
    void copy(Ref<UISlotSelectorNodeItem> item) override {
        if (auto* n = dynamic_cast<NumberItem*>(item.get())) number = n->number;
    }
};

class UISlotSelectorTest : public testing_support::EngineTest {
protected:
    // Five cells of 100 x 100 under the selector, listed bottom first (the ring is the reverse).
    Ref<UISlotSelector> makeSelector(int cells = 5) {
        Ref<SceneObject> root = engine::World::createObject<engine::RectTransform>("reel");
        Ref<UISlotSelector> s = root->addComponent<UISlotSelector>();
        for (int i = 0; i < cells; ++i) {
            Ref<SceneObject> cell = engine::World::createObject<engine::RectTransform>("cell" + std::to_string(i), &root->transform());
            // The height decides the spacing: with 100 the cells stand 100 apart, which the
            // expected positions in the tests rely on.
            dynamic_cast<engine::RectTransform&>(cell->transform()).setSizeDelta({100, 100});
            s->m_maskNodeList.push_back(cell->addComponent<UISlotSelectorNode>());
        }
        return s;
    }
    // Makes the item a spin should end on. It stays inactive because it is just the source of a
    // look: the selector copies its number into a cell's own item, and the object passed in is
    // destroyed.
    Ref<NumberItem> landing(int number) {
        Ref<SceneObject> o = engine::instantiate(itemTemplate.path());
        Ref<NumberItem> item = o->getComponent<NumberItem>();
        item->number = number;
        o->setActive(false);
        return item;
    }
    static float y(const Ref<UISlotSelectorNode>& n) { return n->transform().localPosition().y; }
    // Runs until the reel stops and returns the frames used. The cap turns a reel that never stops
    // into a result of maxFrames, which the caller can test, instead of a hanging test.
    int spin(UISlotSelector& s, int maxFrames = 2000) {
        int n = 0;
        while (s.isRunning() && n < maxFrames) {
            frames(1);
            ++n;
        }
        return n;
    }
    testing_support::ScopedTemplate itemTemplate{"Test/SlotItem", [] {
        Ref<SceneObject> o = engine::World::createObject<engine::RectTransform>("item");
        o->addComponent<NumberItem>();
        return o;
    }};
    // Built on first use and then kept, so the cases of a loop share one template object. It is
    // inactive, yet the copies shown in the cells are expected to be active.
    Ref<SceneObject> templateObject() {
        if (!m_template) {
            m_template = engine::instantiate(itemTemplate.path());
            m_template->setActive(false);
        }
        return m_template;
    }
    int selected = 0;

private:
    Ref<SceneObject> m_template;
};

TEST_F(UISlotSelectorTest, CellsStandTopFirstAroundTheCentreWithDistinctItems) {
    Ref<UISlotSelector> s = makeSelector();
    s->initialize(templateObject());
    EXPECT_FALSE(s->isRunning());
    const auto& ring = s->ring();
    ASSERT_EQ(ring.size(), 5u);
    EXPECT_EQ(ring.front().get(), s->m_maskNodeList.back().get());
    // Position i is (2 - i) * 100 for five cells: 200 for the first, 0 for the middle one, -200
    // for the last.
    const float expected[] = {200, 100, 0, -100, -200};
    // Collects addresses, so a size of five proves that no two cells share an item.
    std::set<const UISlotSelectorNodeItem*> shown;
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(y(ring[i]), expected[i]);
        Ref<UISlotSelectorNodeItem> item = ring[i]->nodeItem();
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->sceneObject().activeInHierarchy());
        EXPECT_EQ(item->transform().parent().get(), &ring[i]->transform());
        shown.insert(item.get());
    }
    EXPECT_EQ(shown.size(), 5u);
    EXPECT_FLOAT_EQ(s->lastNodePos().y, -200.0f);
    EXPECT_EQ(s->nodeSize(), engine::Vector2(100, 100));
    EXPECT_EQ(s->buffer().nodeItems().size(), 5u);
    Ref<SceneObject> buffers = engine::World::find("reel/Buffers");
    ASSERT_TRUE(buffers);
    EXPECT_EQ(buffers->transform().localPosition(), engine::Vector3::zero());
}

TEST_F(UISlotSelectorTest, TheFirstMoveWrapsTheLowestCellToTheTop) {
    Ref<UISlotSelector> s = makeSelector();
    s->initialize(templateObject());
    // These references are copies taken before the move, since move() reorders the ring and
    // exchanges items; reading the ring afterwards would give other cells.
    const Ref<UISlotSelectorNode> lowest = s->ring().back();
    const Ref<UISlotSelectorNode> top = s->ring().front();
    const Ref<UISlotSelectorNodeItem> topItem = top->nodeItem();
    const Ref<UISlotSelectorNodeItem> lowestItem = lowest->nodeItem();
    s->move(10.0f, true);
    EXPECT_EQ(s->ring().front().get(), lowest.get());
    // The cells before it moved down 10; it stands one cell above the old top.
    EXPECT_FLOAT_EQ(y(lowest), 290.0f);
    // The cells at 200, 100, 0 and -100 each go down 10 to 190, 90, -10 and -110. The one from
    // -200 is put one height above the old top: 190 + 100 = 290.
    const float expected[] = {290, 190, 90, -10, -110};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(y(s->ring()[i]), expected[i]);
    // The buffer wrapped to the item the old top shows: it moves, and the old top takes the
    // wrapped cell's item in exchange.
    EXPECT_EQ(lowest->nodeItem().get(), topItem.get());
    EXPECT_EQ(topItem->node().get(), lowest.get());
    ASSERT_TRUE(top->nodeItem());
    EXPECT_EQ(top->nodeItem().get(), lowestItem.get());
    EXPECT_EQ(lowestItem->transform().parent().get(), &top->transform());
}

TEST_F(UISlotSelectorTest, ASpinSpeedsUpRunsSlowsAndLandsTheChosenLookInTheCentre) {
    Ref<UISlotSelector> s = makeSelector();
    s->m_initA = 600.0f;
    s->m_maxV = 600.0f;
    s->m_constantStepTime = 0.5f;
    s->m_decelerationThrashHold = 100.0f;
    // Eight copies for five cells leave three spare, so items come and go while the reel turns.
    s->m_bufferCount = 8;
    s->initialize(templateObject());
    Ref<NumberItem> land = landing(42);
    // Starts negative so that the later check for a value above 0 also fails if the callback never
    // ran.
    float yAtCallback = -1.0f;
    s->run(land, [&] {
        ++selected;
        yAtCallback = y(s->selectNode());
    });
    std::set<UISlotSelector::eStep> seen;
    float top = 0.0f;
    for (int i = 0; i < 2000 && s->isRunning(); ++i) {
        // The step is read before each frame, so a step is recorded only if it is still current
        // when a frame ends, or at the very start.
        seen.insert(s->step());
        frames(1);
        top = std::max(top, s->speed());
        // Every cell shows an item the whole spin.
        for (const auto& node : s->ring()) ASSERT_TRUE(node->nodeItem()) << "frame " << i;
    }
    EXPECT_FALSE(s->isRunning());
    EXPECT_EQ(seen, (std::set<UISlotSelector::eStep>{UISlotSelector::eStep::Acceleration, UISlotSelector::eStep::Constant,
                                                       UISlotSelector::eStep::Deceleration, UISlotSelector::eStep::Select}));
    // Exact equality shows that the speed reaches m_maxV and is held there, without overshooting.
    EXPECT_FLOAT_EQ(top, 600.0f);
    EXPECT_EQ(selected, 1);
    ASSERT_TRUE(s->selectNode());
    // The callback runs just before the last move puts the cell at 0.
    EXPECT_GT(yAtCallback, 0.0f);
    EXPECT_FLOAT_EQ(y(s->selectNode()), 0.0f);
    auto* shown = dynamic_cast<NumberItem*>(s->selectNode()->nodeItem().get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->number, 42);
    EXPECT_FALSE(land);  // its look was copied; its object went
    // Extra frames after the stop would reveal a second callback or a cell that drifts off the
    // centre.
    frames(10);
    EXPECT_EQ(selected, 1);
    EXPECT_FLOAT_EQ(y(s->selectNode()), 0.0f);
}

TEST_F(UISlotSelectorTest, WithTheDefaultTuningTheSlowingEndsInItsFirstFrame) {
    Ref<UISlotSelector> s = makeSelector();
    s->initialize(templateObject());
    s->run(landing(1), [&] { ++selected; });
    while (s->step() != UISlotSelector::eStep::Deceleration && s->isRunning()) frames(1);
    // The loop also ends when the reel stops, so this assertion catches a spin that never got to
    // the slowing step.
    ASSERT_EQ(s->step(), UISlotSelector::eStep::Deceleration);
    frames(1);
    EXPECT_EQ(s->step(), UISlotSelector::eStep::Select);
}

TEST_F(UISlotSelectorTest, DegenerateReelsStillStopAndCallBackOnce) {
    struct Case {
        const char* name;
        int cells, buffer;
        float a, v;
    };
    // Each row gives the cell count, m_bufferCount, m_initA and m_maxV. The first four vary the
    // copies against the cells, down to none of either; the last two use an acceleration or top
    // speed that is not positive, which is what the warning checked after the loop is about.
    const Case cases[] = {
        {"empty buffer", 5, 0, 600, 600},
        {"two copies for five cells", 5, 2, 600, 600},
        {"as many copies as cells", 5, 5, 600, 600},
        {"no cells", 0, 5, 600, 600},
        {"no acceleration", 5, 5, 0, 600},
        {"negative top speed", 5, 5, 600, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<UISlotSelector> s = makeSelector(c.cells);
        s->m_bufferCount = c.buffer;
        s->m_initA = c.a;
        s->m_maxV = c.v;
        s->m_constantStepTime = 0.2f;
        s->initialize(templateObject());
        // The counter belongs to the fixture and is shared by all cases, so it starts again for
        // each one.
        selected = 0;
        s->run(landing(7), [&] { ++selected; });
        const int n = spin(*s);
        EXPECT_LT(n, 2000);
        frames(2);
        EXPECT_EQ(selected, 1);
        // No item is held by two cells.
        for (const auto& node : s->ring())
            if (Ref<UISlotSelectorNodeItem> item = node->nodeItem()) {
                // An item points back to a single cell. If two cells held the same item, this
                // would fail for at least one of them. Empty cells are skipped.
                EXPECT_EQ(item->node().get(), node.get());
            }
    }
    EXPECT_TRUE(exceptions().empty());
    EXPECT_TRUE(log().contains(LogType::Warning, "must be positive; the reel stops"));
}

TEST_F(UISlotSelectorTest, TheSampleSpinsFromItsButtonAndEnablesItAgain) {
    Ref<UISlotSelector> s = makeSelector();
    s->m_initA = 900.0f;
    s->m_maxV = 900.0f;
    s->m_constantStepTime = 0.2f;
    Ref<SceneObject> o = makeObject("sample");
    // The object stays inactive while its fields are filled, so the sample starts up only once the
    // selector, template and button are in place. The frame after activation lets it fill the
    // ring.
    o->setActive(false);
    Ref<Zelkor::UISlotSelectorSample> sample = o->addComponent<Zelkor::UISlotSelectorSample>();
    sample->m_selector = s;
    sample->m_nodeItemTemplate = templateObject();
    sample->m_changeButton = makeObject("change", o)->addComponent<engine::Button>();
    o->setActive(true);
    frames(1);
    ASSERT_EQ(s->ring().size(), 5u);
    sample->m_changeButton->onClick().invoke();
    // The button is off for as long as the reel runs, so a second click cannot start another spin
    // on top of this one.
    EXPECT_FALSE(sample->m_changeButton->interactable());
    EXPECT_TRUE(s->isRunning());
    spin(*s);
    EXPECT_TRUE(sample->m_changeButton->interactable());
}

}  // namespace
