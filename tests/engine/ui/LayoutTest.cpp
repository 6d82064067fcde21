/*
 * Checks where layout groups place their children and how large they make them. Each test builds a
 * parent of known size under a canvas, adds children with known preferred sizes, runs a layout
 * pass and compares edges in the parent's space. The pass comes either from running a frame or
 * from an immediate rebuild; changes to a group or its children are read only after one of these.
 * Parents have a centred pivot, so a 1000 wide row runs from -500 to 500.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiScene.h"

using namespace ui_test;

namespace {

class LayoutTest : public UiTest {
protected:
    // A child whose preferred size is set by a layout element.
    Ref<SceneObject> item(const std::string& name, Ref<SceneObject> parent, float w, float h) {
        Ref<SceneObject> o = engine::World::createObject<RectTransform>(name, &parent->transform());
        Ref<engine::LayoutElement> e = o->addComponent<engine::LayoutElement>();
        e->setPreferredWidth(w);
        e->setPreferredHeight(h);
        return o;
    }
    // Left edge of a child in its parent's space.
    static float left(Ref<SceneObject> o) { return rectOf(o).localPosition().x + rectOf(o).rect().xMin(); }
    // The local position is that of the pivot and the rectangle is measured from the pivot, so
    // their sum is the edge whatever the pivot is.
    static float top(Ref<SceneObject> o) { return rectOf(o).localPosition().y + rectOf(o).rect().yMax(); }
};

TEST_F(LayoutTest, HorizontalGroupPlacesActiveChildrenInSiblingOrderAfterChanges) {
    Ref<SceneObject> canvas = makeCanvas();
    Ref<SceneObject> row = makeRect("row", canvas, {540, 960}, {1000, 100});
    Ref<engine::HorizontalLayoutGroup> group = row->addComponent<engine::HorizontalLayoutGroup>();
    group->setPadding({10, 10, 0, 0});
    group->setSpacing(5);
    // With force-expand on, the children would share the spare width and not keep their preferred
    // widths.
    group->setChildForceExpandWidth(false);
    Ref<SceneObject> a = item("a", row, 100, 50), b = item("b", row, 200, 50), c = item("c", row, 300, 50);

    frames(1);  // the automatic pass in the render phase
    // Left edges in the row's space, whose left edge is at -500.
    EXPECT_FLOAT_EQ(left(a), -490);
    // Each child starts after the one before plus the spacing: -490 + 100 + 5 = -385, then -385 +
    // 200 + 5 = -180.
    EXPECT_FLOAT_EQ(left(b), -385);
    EXPECT_FLOAT_EQ(left(c), -180);
    EXPECT_FLOAT_EQ(rectOf(b).rect().width, 200);

    c->transform().setAsFirstSibling();
    b->setActive(false);
    frames(1);
    EXPECT_FLOAT_EQ(left(c), -490);
    // The inactive b leaves no gap, not even its spacing: c comes first, so a starts at -490 + 300
    // + 5 = -185.
    EXPECT_FLOAT_EQ(left(a), -185);

    // A child waiting to be destroyed no longer takes a place.
    engine::World::destroy(c);
    // Rebuilt at once without running a frame, so c is still waiting for its destruction when the
    // children are placed.
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(rectOf(row));
    EXPECT_FLOAT_EQ(left(a), -490);
}

TEST_F(LayoutTest, VerticalGroupStacksFromTheTopAndSharesRoomByFlexibility) {
    Ref<SceneObject> canvas = makeCanvas();
    Ref<SceneObject> column = makeRect("column", canvas, {540, 960}, {400, 1000});
    Ref<engine::VerticalLayoutGroup> group = column->addComponent<engine::VerticalLayoutGroup>();
    group->setSpacing(10);
    Ref<SceneObject> a = item("a", column, 400, 100), b = item("b", column, 400, 300);
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(rectOf(column));
    // Force-expand: the 590 left over is shared equally.
    EXPECT_FLOAT_EQ(rectOf(a).rect().height, 395);
    // 1000 - 400 - 10 leaves 590, so each child gets 295 on top of its preferred 100 or 300.
    EXPECT_FLOAT_EQ(rectOf(b).rect().height, 595);
    EXPECT_FLOAT_EQ(top(a), 500);
    EXPECT_FLOAT_EQ(top(b), 500 - 395 - 10);
    EXPECT_FLOAT_EQ(rectOf(a).rect().width, 400);  // fills the width

    group->setChildForceExpandHeight(false);
    group->setChildAlignment(engine::TextAnchor::LowerCenter);
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(rectOf(column));
    // Without force-expand the children keep their preferred heights, and all the spare room ends
    // up above them.
    EXPECT_FLOAT_EQ(rectOf(a).rect().height, 100);
    EXPECT_FLOAT_EQ(top(a), 500 - 590);  // pushed to the bottom
    // Preferred height counts children and spacing, 100 + 10 + 300, and does not depend on the
    // column's 1000.
    EXPECT_FLOAT_EQ(group->preferredHeight(), 410);
}

TEST_F(LayoutTest, GridFillsRowsOfCellsInOrder) {
    Ref<SceneObject> canvas = makeCanvas();
    Ref<SceneObject> grid = makeRect("grid", canvas, {540, 960}, {330, 500});
    Ref<engine::GridLayoutGroup> group = grid->addComponent<engine::GridLayoutGroup>();
    group->setCellSize({100, 50});
    group->setSpacing({10, 20});
    std::vector<Ref<SceneObject>> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(engine::World::createObject<RectTransform>("cell", &grid->transform()));
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(rectOf(grid));
    // Three columns fit 330: 100 + 10 + 100 + 10 + 100.
    const float x[] = {-165, -55, 55, -165, -55};
    // The second row starts one cell height and one gap lower: 250 - 50 - 20 = 180.
    const float y[] = {250, 250, 250, 180, 180};
    for (int i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ(left(cells[i]), x[i]) << i;
        EXPECT_FLOAT_EQ(top(cells[i]), y[i]) << i;
        EXPECT_EQ(rectOf(cells[i]).rect().size(), (Vector2{100, 50}));
    }
    group->setConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    // Five cells in two columns make three rows. Cell 2 opens the second row, and cell 4 the
    // third, two steps of 70 below the top.
    group->setConstraintCount(2);
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(rectOf(grid));
    EXPECT_FLOAT_EQ(left(cells[2]), -165);
    EXPECT_FLOAT_EQ(top(cells[4]), 250 - 140);
    EXPECT_FLOAT_EQ(group->preferredHeight(), 3 * 50 + 2 * 20);

    // A column count far above the children: one row, every cell in it.
    group->setConstraintCount(INT32_MAX);
    // The count is the largest 32-bit int, so adding to it while rounding up the number of rows
    // would overflow.
    engine::LayoutRebuilder::forceRebuildLayoutImmediate(rectOf(grid));
    EXPECT_FLOAT_EQ(group->preferredHeight(), 50);
    EXPECT_FLOAT_EQ(top(cells[4]), 250);
    // With a fixed column count the grid's width of 330 no longer wraps the row: this cell starts
    // at 275, beyond the right edge at 165.
    EXPECT_FLOAT_EQ(left(cells[4]), -165 + 4 * 110);
}

TEST_F(LayoutTest, ContentSizeFitterSizesAGroupToItsChildrenAndATextToItsLines) {
    Ref<SceneObject> canvas = makeCanvas();
    // Only 10 high at first, less than its content, so the final height has to come from the
    // fitter.
    Ref<SceneObject> column = makeRect("column", canvas, {540, 960}, {300, 10});
    Ref<engine::VerticalLayoutGroup> group = column->addComponent<engine::VerticalLayoutGroup>();
    group->setPadding({0, 0, 5, 5});
    column->addComponent<engine::ContentSizeFitter>()->setVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    item("a", column, 300, 40);
    // A text of 20-unit glyphs (font 40) on 300: "aaaaaaaaaa aaaaa" wraps into two lines of 48.
    Ref<SceneObject> label = engine::World::createObject<RectTransform>("label", &column->transform());
    Ref<engine::Text> text = label->addComponent<engine::Text>();
    text->setFontSize(40);
    text->setText("aaaaaaaaaa aaaaa");
    // A single frame must settle the whole chain: the text's wrapped height, the group's preferred
    // height and then the fitter's size.
    frames(1);
    // All 16 characters need 320 units, more than 300, so the line breaks at the space into 200
    // and 100 units.
    EXPECT_FLOAT_EQ(rectOf(label).rect().height, 96);
    EXPECT_FLOAT_EQ(rectOf(column).rect().height, 5 + 40 + 96 + 5);
}

}  // namespace
