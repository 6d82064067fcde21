// Every fixture registers the content again after the engine's reset, which keeps templates:
// the second registration must add nothing twice and log nothing.

#include "content/ContentRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/fishing/RigTemplates.h"
#include "engine/resources/Templates.h"
#include "tests/support/EngineTest.h"

namespace tidewake {
namespace {

class ContentRegistryTest : public testing_support::EngineTest {};

TEST_F(ContentRegistryTest, RegisteringAgainAfterAResetLogsNothingAndKeepsEveryTemplate) {
    content::registerAll();
    // A new test's start, as the next fixture in the same process sees it.
    EngineTest::TearDown();
    EngineTest::SetUp();
    content::registerAll();
    EXPECT_EQ(errors(), std::vector<std::string>{});
    for (const char* path : {content::kRigPath, content::kPlayCameraPath, "Manager/SoundManager"})
        EXPECT_TRUE(engine::Templates::contains(path)) << path;
}

}  // namespace
}  // namespace tidewake
