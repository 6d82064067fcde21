/*
 * Checks that a culling group reports a sphere when its visibility changes and stays silent
 * otherwise. The fixture's listener turns each report into a text, the sphere's index with + for
 * visible or - for hidden. Tests change the camera, spheres or group, run frames to have the group
 * evaluated, then compare the collected texts.
 */
#include "engine/render/CullingGroup.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Screen.h"
#include "tests/engine/render/RenderTest.h"

using engine::BoundingSphere;
using engine::CullingGroup;
using engine::CullingGroupEvent;

namespace {

// The group reads the spheres array in place, so the array must outlive it; declaring the group
// after the array ensures that.
class CullingGroupTest : public render_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        engine::Screen::setSize(1000, 1000);
        camera = makeCamera(5.0f);  // sees x and y in [-5, 5]
        group = std::make_unique<CullingGroup>();
        group->setTargetCamera(camera);
        group->setBoundingSpheres(spheres);
        group->setOnStateChanged([this](const CullingGroupEvent& ev) {
            EXPECT_EQ(player().currentPhase(), engine::Phase::Render);
            events.push_back(std::to_string(ev.index) + (ev.hasBecomeVisible() ? "+" : "-"));
        });
    }
    void TearDown() override {
        // Release the group before the base teardown, while the camera and spheres it was given
        // are still there.
        group.reset();
        RenderTest::TearDown();
    }

    engine::Ref<engine::Camera> camera;
    // With the right edge at x = 5, the third sphere starts at 6 - 1.5 = 4.5 and the fourth at 7 -
    // 2 = 5; mere contact counts as visible.
    std::array<BoundingSphere, 4> spheres{{
        {{0.0f, 0.0f, 0.0f}, 1.0f},   // inside
        {{20.0f, 0.0f, 0.0f}, 2.0f},  // far outside
        {{6.0f, 0.0f, 0.0f}, 1.5f},   // overlaps the right edge
        {{7.0f, 0.0f, 0.0f}, 2.0f},   // touches the right edge exactly
    }};
    std::unique_ptr<CullingGroup> group;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(CullingGroupTest, AllStartInvisibleAndOnlyChangesAreReported) {
    EXPECT_FALSE(group->isVisible(0));
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"0+", "2+", "3+"}));
    EXPECT_TRUE(group->isVisible(0));
    EXPECT_FALSE(group->isVisible(1));
    events.clear();
    frames(3);
    EXPECT_TRUE(events.empty());
    // The owner moves the spheres by writing its own array.
    spheres[0].position = {30.0f, 0.0f, 0.0f};
    spheres[1].position = {0.0f, -4.0f, 0.0f};
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"0-", "1+"}));
    // Moving the camera changes what it sees.
    events.clear();
    // The view now spans x from 25 to 35, so the first sphere at 30 comes back and the three near
    // the origin drop out.
    camera->transform().setPosition({30.0f, 0.0f, -10.0f});
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"0+", "1-", "2-", "3-"}));
}

TEST_F(CullingGroupTest, CountLimitsTheSpheresAndBadIndicesAreLogged) {
    group->setBoundingSphereCount(1);
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"0+"}));
    // Index 2 is inside the array but beyond the count of 1, so it reads as invisible and logs an
    // error.
    EXPECT_FALSE(group->isVisible(2));
    EXPECT_FALSE(errors().empty());
    group->setBoundingSphereCount(9);  // clamped to the array, logged
    EXPECT_EQ(group->boundingSphereCount(), 4);
    events.clear();
    frames(1);
    // Sphere 0 was reported before and sphere 1 is still out of view, so raising the count adds
    // just these two.
    EXPECT_EQ(events, (std::vector<std::string>{"2+", "3+"}));
}

TEST_F(CullingGroupTest, WithoutAnActiveCameraOrAfterDisposeNothingIsEvaluated) {
    camera->setEnabled(false);
    frames(2);
    EXPECT_TRUE(events.empty());
    // Enabled again so that the silence below can come from dispose alone. The second dispose
    // shows that repeating it does no harm.
    camera->setEnabled(true);
    group->dispose();
    group->dispose();
    frames(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(group->boundingSphereCount(), 0);
}

TEST_F(CullingGroupTest, AListenerMayDestroyItsGroup) {
    group->setOnStateChanged([this](const CullingGroupEvent&) {
        events.push_back("gone");
        group.reset();
    });
    frames(2);
    // Three spheres became visible, but the group is gone after the first report, so the other two
    // must not be delivered.
    EXPECT_EQ(events, (std::vector<std::string>{"gone"}));
    EXPECT_TRUE(CullingGroup::all().empty());
}

TEST_F(CullingGroupTest, AnExceptionInTheListenerIsLoggedAndTheRestStillReport) {
    group->setOnStateChanged([this](const CullingGroupEvent& ev) {
        events.push_back(std::to_string(ev.index));
        // Sphere 0 reports first, so 2 and 3 still arriving shows that one failed call does not
        // end the round.
        if (ev.index == 0) throw std::runtime_error("listener failed");
    });
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"0", "2", "3"}));
    EXPECT_EQ(exceptions().size(), 1u);
}
