#include "framework/system/ApplicationHelper.h"

#include <gtest/gtest.h>

#include "engine/device/Application.h"
#include "tests/support/EngineTest.h"

using Zelkor::ApplicationHelper;

namespace {
class ApplicationHelperTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(ApplicationHelperTest, OpensStorePageAndLinks) {
    ApplicationHelper::openMarket("com.tidewake.fishing");
    ApplicationHelper::openUrl("https://example.com/terms?x=1");
    EXPECT_EQ(engine::Application::openedURLs(),
              (std::vector<std::string>{"market://details?id=com.tidewake.fishing",
                                        "https://example.com/terms?x=1"}));
}
