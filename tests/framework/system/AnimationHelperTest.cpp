/*
 * Looks up animation clips by exact name, both in a small fake and in the engine's UI animator,
 * and reads their length.
 */
#include "framework/system/AnimationHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Animator.h"
#include "tests/support/EngineTest.h"

using Zelkor::AnimationHelper;

namespace {
struct Clip {
    std::string name;
    float length = 0.0f;
};
// The helper needs no engine type here: a clips() list whose entries have a name and a length is
// enough.
struct FakeAnimator {
    std::vector<Clip> list;
    const std::vector<Clip>& clips() const { return list; }
};

class AnimationHelperTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(AnimationHelperTest, FirstClipOfThatNameAndItsLength) {
    const FakeAnimator animator{{{"open", 0.5f}, {"close", 0.25f}, {"open", 9.0f}}};
    const Clip* open = AnimationHelper::findClip(&animator, "open");
    ASSERT_NE(open, nullptr);
    // Two clips are called "open"; the first wins, not the 9 s one. The pointer leads into the
    // animator's own list, so it depends on that list staying unchanged.
    EXPECT_EQ(open, &animator.list[0]);
    EXPECT_FLOAT_EQ(AnimationHelper::getLength(&animator, "close"), 0.25f);
    EXPECT_EQ(AnimationHelper::findClip(&animator, "Open"), nullptr);
    EXPECT_EQ(AnimationHelper::getLength(&animator, "missing"), 0.0f);

    // The engine's UI animator lists its clips the same way.
    auto uiAnimator = makeObject("window")->addComponent<engine::Animator>();
    uiAnimator->addClip(engine::AnimationClip{"show", 0.2f, false, {}, {}});
    uiAnimator->addClip(engine::AnimationClip{"hide", 0.3f, false, {}, {}});
    EXPECT_FLOAT_EQ(AnimationHelper::getLength(uiAnimator.get(), "hide"), 0.3f);
    EXPECT_EQ(AnimationHelper::findClip(uiAnimator.get(), "show"), &uiAnimator->clips()[0]);
    EXPECT_TRUE(errors().empty());

    // The cast gives the template a type to deduce, which a bare nullptr can't. A null animator
    // logs an error, whereas a missing clip gives 0 without one.
    EXPECT_EQ(AnimationHelper::getLength(static_cast<const FakeAnimator*>(nullptr), "open"), 0.0f);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("animator is null"), std::string::npos);
}
