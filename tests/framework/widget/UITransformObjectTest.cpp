/*
 * Morphs one rectangle into another over time and checks position, scale, rotation and size on the
 * way and at the end. The fixture makes a source and a destination that differ in all four, and a
 * morph object under a root. A test calls start and steps frames, while the callback's flags
 * gather in reports. Also covered are a zero duration, a second start during a run and a missing
 * source.
 */
#include "framework/widget/UITransformObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LogType;
using engine::Ref;
using engine::Vector3;

class UITransformObjectTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        src = rect("src", {0, 0, 0}, {100, 50});
        dest = rect("dest", {10, 20, 0}, {300, 150});
        dest->setLocalScale({2, 2, 2});
        dest->setLocalRotation(engine::Quaternion::euler(0, 0, 90));
        morph = Zelkor::UITransformObject::create(Ref<engine::Transform>(&makeObject("root")->transform()));
    }
    Ref<engine::RectTransform> rect(const char* name, Vector3 at, engine::Vector2 size) {
        Ref<engine::SceneObject> o = engine::World::createObject<engine::RectTransform>(name);
        // The object is created with a RectTransform, so the cast by reference succeeds; on
        // another transform type it would throw.
        auto& r = dynamic_cast<engine::RectTransform&>(o->transform());
        r.setPosition(at);
        r.setSizeDelta(size);
        return Ref<engine::RectTransform>(&r);
    }
    Ref<engine::RectTransform> src, dest;
    Ref<Zelkor::UITransformObject> morph;
    std::vector<bool> reports;
};

TEST_F(UITransformObjectTest, MorphsEveryPartIntoTheDestinationAndDestroysItself) {
    EXPECT_EQ(morph->sceneObject().name(), "UITransformObject");
    EXPECT_EQ(morph->transform().parent()->sceneObject().name(), "root");
    // The fourth argument makes the morph destroy its own object when it finishes; with false, as
    // in the next test, it stays usable.
    morph->start(src, dest, 0.5f, true, [&](bool done) { reports.push_back(done); });
    // The first step shows t = 0.
    EXPECT_EQ(src->position(), Vector3(0, 0, 0));
    // Fifteen frames are 0.25 s, half the run: x is near 5 on its way from 0 to 10 and the width
    // near 200 between 100 and 300. The bounds are wide enough for a frame more or less.
    frames(15);
    EXPECT_GT(src->position().x, 3.0f);
    EXPECT_LT(src->position().x, 7.0f);
    EXPECT_GT(src->rect().width, 150.0f);
    EXPECT_LT(src->rect().width, 250.0f);
    frames(30);
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(reports.back());
    // The flag is true just once, on the last call, so a caller can take it as the signal of
    // completion.
    EXPECT_EQ(std::count(reports.begin(), reports.end(), true), 1);
    EXPECT_EQ(src->position(), Vector3(10, 20, 0));
    EXPECT_EQ(src->localScale(), Vector3(2, 2, 2));
    EXPECT_LT(engine::Quaternion::angle(src->localRotation(), dest->localRotation()), 0.01f);
    EXPECT_FLOAT_EQ(src->rect().width, 300.0f);
    EXPECT_FLOAT_EQ(src->rect().height, 150.0f);
    EXPECT_FALSE(morph);  // its own object went
    EXPECT_TRUE(src);     // not the morphed one
}

TEST_F(UITransformObjectTest, NoTimeJumpsToTheDestinationAndAStartRestarts) {
    morph->start(src, dest, 0.0f, false, [&](bool done) { reports.push_back(done); });
    // With no time to spend, the whole morph and its callback happen inside start, before a frame
    // is stepped.
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_EQ(src->position(), Vector3(10, 20, 0));

    reports.clear();
    Ref<engine::RectTransform> back = rect("back", {0, 0, 0}, {10, 10});
    morph->start(src, back, 1.0f, false, [&](bool done) { reports.push_back(done); });
    frames(10);
    // Replaces the one-second run towards back after ten frames. The new run needs only 12 of the
    // 30 frames; had the old one gone on, it would still be pulling src away from dest.
    morph->start(src, dest, 0.2f, false, [&](bool done) { reports.push_back(done); });
    frames(30);
    EXPECT_EQ(std::count(reports.begin(), reports.end(), true), 1);
    EXPECT_EQ(src->position(), Vector3(10, 20, 0));
    EXPECT_TRUE(morph);

    morph->start({}, dest, 1.0f, false, {});
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: src is null"));
}

}  // namespace
