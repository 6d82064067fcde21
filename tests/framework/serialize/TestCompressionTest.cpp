/*
 * Attaches the component to an object, runs three frames and checks that it has started without
 * leaving a logged error or a recorded exception.
 */
#include "framework/serialize/TestCompression.h"

#include <gtest/gtest.h>

#include "tests/support/EngineTest.h"

namespace {
class TestCompressionTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(TestCompressionTest, RunsItsHooksWithoutEffect) {
    auto holder = makeObject("holder");
    auto component = holder->addComponent<Zelkor::TestCompression>();
    frames(3);
    EXPECT_TRUE(component->hasStarted());
    EXPECT_TRUE(errors().empty());
    EXPECT_TRUE(exceptions().empty());
}
