/*
 * Checks that the Facebook platform keeps the callbacks it is given and reacts to the hooks of the
 * service: the end of initialisation answers the stored callback and logs the state, and hiding or
 * showing the game stops or resumes engine time.
 */
#include "framework/social/SocialFaceBook.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

using Zelkor::SocialFaceBook;

namespace {
class SocialFaceBookTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(SocialFaceBookTest, KeepsCallbacksAndAnswersTheServiceHooks) {
    engine::Ref<SocialFaceBook> facebook = makeObject("FaceBook")->addComponent<SocialFaceBook>();
    EXPECT_EQ(facebook->type(), SocialFaceBook::ePlatform::FaceBook);
    std::vector<std::pair<bool, bool>> inits;
    facebook->initialize([&](bool i, bool l) { inits.emplace_back(i, l); });
    bool loginCalled = false;
    facebook->login([&](bool, const std::string&) { loginCalled = true; });
    facebook->login({});
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Assertion failed"));

    facebook->initCompleteCallback();
    // The callback is answered even though nothing is initialised or logged in; both flags arrive
    // as false, matching the two 'False' texts in the log.
    EXPECT_EQ(inits, (std::vector<std::pair<bool, bool>>{{false, false}}));
    EXPECT_TRUE(log().contains("FaceBook OnInitComplete() status : Success - Check log for details, LastResponse "
                               "Success Response: OnInitComplete Called\n, logMessage OnInitCompleteCalled "
                               "IsLoggedIn='False' IsInitialized='False'"));
    // The end of initialisation must not answer a login that is still waiting.
    EXPECT_FALSE(loginCalled);

    // The argument says whether the game is shown: false sets the time scale to 0, true brings it
    // back to 1.
    facebook->hideEngineCallback(false);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    facebook->hideEngineCallback(true);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}
