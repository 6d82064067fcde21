/*
 * Checks how bones map to world space and which bones and animations the data refuses. The first
 * test puts a SkeletonAnimation on a child object, so a bone's position passes through its parent
 * bones, then the component's object, then that object's parent; each transform is changed in turn
 * while the same bone handles are read again. The second test feeds SkeletonData directly and
 * expects one logged error for each refusal.
 */
#include "engine/anim/Skeleton.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

using engine::Bone;
using engine::SkeletonAnimation;
using engine::SkeletonData;
using engine::SkeletonEvent;
using engine::Vector3;

namespace {

class SkeletonTest : public testing_support::EngineTest {};

// Offsets are relative to the parent bone, so in skeleton space the head is at (0.5 + 1, 2) =
// (1.5, 2) and the jaw at (2, 1.75). Parents come first in the list, since a bone with an unknown
// parent is refused.
std::shared_ptr<SkeletonData> fishData() {
    auto d = std::make_shared<SkeletonData>("fish");
    d->addBone("body", "", {0.5f, 0.0f, 0.0f});
    d->addBone("head", "body", {1.0f, 2.0f, 0.0f});
    d->addBone("jaw", "head", {0.5f, -0.25f, 0.0f});
    return d;
}

}  // namespace

TEST_F(SkeletonTest, BonePositionsGoThroughAFlippedHierarchy) {
    auto fish = makeObject("fish");
    fish->transform().setPosition({10.0f, 1.0f, 0.0f});
    auto root = makeObject("root", fish);
    auto anim = root->addComponent<SkeletonAnimation>();
    anim->setSkeletonData(fishData());
    const Bone head = anim->skeleton().findBone("head");
    const Bone jaw = anim->skeleton().findBone("jaw");
    ASSERT_TRUE(head);
    EXPECT_EQ(head.name(), "head");
    EXPECT_EQ(head.skeletonPosition(), Vector3(1.5f, 2.0f, 0.0f));
    EXPECT_EQ(head.worldPosition(), Vector3(11.5f, 3.0f, 0.0f));

    root->transform().setLocalScale({-1.0f, 1.0f, 1.0f});  // flipped: offsets mirror in x
    // The handle was found before the flip, so the position has to follow the current transforms:
    // x is 10 - 1.5 = 8.5.
    EXPECT_EQ(head.worldPosition(), Vector3(8.5f, 3.0f, 0.0f));
    EXPECT_EQ(jaw.worldPosition(), Vector3(8.0f, 2.75f, 0.0f));
    root->transform().setLocalScale({1.0f, -1.0f, 1.0f});  // the fish's own flip is on y
    EXPECT_EQ(head.worldPosition(), Vector3(11.5f, -1.0f, 0.0f));
    fish->transform().setEulerAngles({0.0f, 0.0f, 90.0f});
    // The turn takes (1.5, -2) to (2, 1.5); adding the fish's position (10, 1) gives (12, 2.5).
    EXPECT_EQ(head.worldPosition(), Vector3(12.0f, 2.5f, 0.0f));  // (1.5, -2) turned a quarter

    // Unknown bones are invalid (and logged); a kept handle dies with its skeleton.
    EXPECT_FALSE(anim->skeleton().findBone("tail"));
    EXPECT_EQ(errors().size(), 1u);
    engine::World::destroyImmediate(fish);
    EXPECT_FALSE(head);
    EXPECT_THROW(head.worldPosition(), engine::NullReference);
}

TEST_F(SkeletonTest, DataRefusesBadBonesAndAnimations) {
    SkeletonData d("bad");
    EXPECT_TRUE(d.addBone("a", "", {}));
    EXPECT_FALSE(d.addBone("a", "", {}));
    EXPECT_FALSE(d.addBone("b", "missing", {}));
    EXPECT_FALSE(d.addBone("", "", {}));
    EXPECT_TRUE(d.addAnimation("swim", 1.0f, {SkeletonEvent{"late", 0.9f}, SkeletonEvent{"early", 0.1f}}));
    EXPECT_FALSE(d.addAnimation("swim", 2.0f));
    EXPECT_FALSE(d.addAnimation("neg", -1.0f));
    EXPECT_FALSE(d.addAnimation("out", 1.0f, {SkeletonEvent{"after", 1.5f}}));
    // A refused entry leaves the data as it was, so one bone and one animation remain.
    EXPECT_EQ(errors().size(), 6u);
    EXPECT_EQ(d.bones().size(), 1u);
    ASSERT_EQ(d.animations().size(), 1u);
    EXPECT_EQ(d.findAnimation("swim")->events.front().name, "early");  // put in time order
}
