/*
 * Exercises helpers for re-parenting, layers, component lookup, field of view and tall screens on
 * small scene trees. Tests build the objects, call the helper and read the placement or the result
 * back. A null child, root or camera is logged as one error and the call still returns, which is
 * why the tests count errors.
 */
#include "framework/system/EngineHelper.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "tests/support/EngineTest.h"

using engine::Vector3;
using Zelkor::EngineHelper;

namespace {
class EngineHelperTest : public testing_support::EngineTest {};

class Marker : public engine::Behaviour {};

}  // namespace

TEST_F(EngineHelperTest, SetParentKeepsWorldPlacementThenResetsFlags) {
    auto parent = makeObject("parent");
    parent->transform().setPosition(Vector3(10, 0, 0));
    auto child = makeObject("child");
    child->transform().setPosition(Vector3(1, 2, 3));
    child->transform().setLocalScale(Vector3(2, 2, 2));

    // With the three flags off the child stays where it was in the world: under a parent at x = 10
    // its local x becomes 1 - 10 = -9.
    EngineHelper::setParent(&parent->transform(), &child->transform(), false, false, false);
    EXPECT_EQ(child->parent(), parent.get());
    EXPECT_EQ(child->transform().position(), Vector3(1, 2, 3));

    // Turned first, so that the reset to identity below has something to undo.
    child->transform().setLocalRotation(engine::Quaternion::euler(0, 0, 30));
    EngineHelper::setParent(&parent->transform(), &child->transform(), true, true, true);
    EXPECT_EQ(child->transform().localPosition(), Vector3::zero());
    EXPECT_EQ(child->transform().localScale(), Vector3::one());
    EXPECT_EQ(child->transform().localRotation(), engine::Quaternion::identity());

    // No parent: back to the roots, still where it was.
    EngineHelper::setParent(nullptr, &child->transform(), false, false, false);
    // The reset had put the child at local zero under a parent at x = 10, hence world x = 10 now.
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->transform().position(), Vector3(10, 0, 0));
    EXPECT_TRUE(errors().empty());

    EngineHelper::setParent(&parent->transform(), nullptr, true, true, true);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("Assertion failed: child is null"), std::string::npos);
}

TEST_F(EngineHelperTest, SetLayerReachesEveryDescendant) {
    auto root = makeObject("root");
    auto a = makeObject("a", root);
    auto b = makeObject("b", a);
    // Inactive objects have to be reached too.
    b->setActive(false);
    EngineHelper::setLayer(root.get(), 5);
    EXPECT_EQ(root->layer(), 5);
    EXPECT_EQ(a->layer(), 5);
    EXPECT_EQ(b->layer(), 5);
    EngineHelper::setLayer(nullptr, 5);
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(EngineHelperTest, NamedComponentAmongChildrenIncludingInactive) {
    auto root = makeObject("root");
    auto first = makeObject("Icon", root);
    auto hidden = makeObject("Target", root);
    auto deep = makeObject("Target", first);
    hidden->setActive(false);
    auto hiddenMarker = hidden->addComponent<Marker>();
    deep->addComponent<Marker>();
    // Icon comes before both targets in the walk but has the wrong name, so the component type
    // alone must not decide.
    first->addComponent<Marker>();

    // Depth-first: root, Icon, Icon/Target, then the inactive Target.
    EXPECT_EQ(EngineHelper::GetComponentInChildren<Marker>(root.get(), "Target").get(),
              deep->getComponent<Marker>().get());
    EXPECT_EQ(EngineHelper::GetComponentInChildren<Marker>(hidden.get(), "Target").get(), hiddenMarker.get());
    // Names are compared with case. Finding nothing isn't an error; the single one counted below
    // comes from the null root.
    EXPECT_FALSE(EngineHelper::GetComponentInChildren<Marker>(root.get(), "target"));
    EXPECT_FALSE(EngineHelper::GetComponentInChildren<Marker>(nullptr, "Target"));
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(EngineHelperTest, HorizontalFovAndTallScreens) {
    auto camera = makeObject("camera")->addComponent<engine::Camera>();
    camera->setFieldOfView(60.0f);
    camera->setAspect(0.5f);
    // The expected figure is field of view times aspect, 60 * 0.5 = 30.
    EXPECT_FLOAT_EQ(EngineHelper::getHorizontalFov(camera.get()), 30.0f);
    EXPECT_EQ(EngineHelper::getHorizontalFov(static_cast<const engine::Camera*>(nullptr)), 0.0f);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("camera is null"), std::string::npos);

    // The proportion of height to width decides: 2436 / 1125 is about 2.17 and counts as tall,
    // while 1920 / 1080, about 1.78, and 2000 / 1000, exactly 2, do not.
    EXPECT_TRUE(EngineHelper::isIphoneX(1125.0f, 2436.0f));
    EXPECT_FALSE(EngineHelper::isIphoneX(1080.0f, 1920.0f));
    EXPECT_FALSE(EngineHelper::isIphoneX(1000.0f, 2000.0f));
    EXPECT_FALSE(EngineHelper::isIphoneX(100.0f, 0.0f));
    EXPECT_FALSE(EngineHelper::isIphoneX());  // 1080 x 1920
    // Without arguments the helper goes by the engine's screen size, so changing that size changes
    // the answer.
    engine::Screen::setSize(1125, 2436);
    EXPECT_TRUE(EngineHelper::isIphoneX());
}
