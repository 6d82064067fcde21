#include "framework/system/AnimationHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCapture.h"

using Zelkor::AnimationHelper;

namespace {
struct Clip {
    std::string name;
    float length = 0.0f;
};
struct FakeAnimator {
    std::vector<Clip> list;
    const std::vector<Clip>& clips() const { return list; }
};
}  // namespace

TEST(AnimationHelperTest, FirstClipOfThatNameAndItsLength) {
    const FakeAnimator animator{{{"open", 0.5f}, {"close", 0.25f}, {"open", 9.0f}}};
    const Clip* open = AnimationHelper::findClip(&animator, "open");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open, &animator.list[0]);
    EXPECT_FLOAT_EQ(AnimationHelper::getLength(&animator, "close"), 0.25f);
    EXPECT_EQ(AnimationHelper::findClip(&animator, "Open"), nullptr);
    EXPECT_EQ(AnimationHelper::getLength(&animator, "missing"), 0.0f);

    testing_support::LogCapture log;
    EXPECT_EQ(AnimationHelper::getLength(static_cast<const FakeAnimator*>(nullptr), "open"), 0.0f);
    EXPECT_TRUE(log.contains(engine::LogType::Error, "animator is null"));
}
