/*
 * Drives the static AdNetwork through scripted loads and shows and checks what the callbacks
 * receive. Its state belongs to the whole process, so the fixture resets it before and after each
 * test. A queued outcome applies to one later request for the same unit; with nothing queued, a
 * load succeeds.
 */
#include "engine/device/AdNetwork.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/LogCapture.h"

using engine::AdLoadOutcome;
using engine::AdNetwork;
using engine::AdShowOutcome;

namespace {

class AdNetworkTest : public ::testing::Test {
protected:
    void SetUp() override { AdNetwork::reset(); }
    void TearDown() override { AdNetwork::reset(); }
};

TEST_F(AdNetworkTest, LoadsAndShowsPerScriptedOutcome) {
    std::vector<bool> loads;
    AdNetwork::queueLoad("u1", AdLoadOutcome::Failed);
    AdNetwork::load("u1", [&](bool ok) { loads.push_back(ok); });
    EXPECT_FALSE(AdNetwork::isLoaded("u1"));
    AdNetwork::load("u1", [&](bool ok) { loads.push_back(ok); });
    EXPECT_TRUE(AdNetwork::isLoaded("u1"));
    AdNetwork::queueLoad("u2", AdLoadOutcome::NoAnswer);
    AdNetwork::load("u2", [&](bool ok) { loads.push_back(ok); });
    // u2's unanswered load never runs its callback, so there are two answers here but three
    // recorded requests.
    EXPECT_EQ(loads, (std::vector<bool>{false, true}));
    EXPECT_EQ(AdNetwork::loadRequests(), (std::vector<std::string>{"u1", "u1", "u2"}));

    std::vector<AdShowOutcome> ends;
    // Nothing is loaded for u2, so the show is refused and its callback never runs; ends therefore
    // holds u1's outcome alone.
    EXPECT_FALSE(AdNetwork::show("u2", [&](AdShowOutcome o) { ends.push_back(o); }));
    AdNetwork::queueShow("u1", AdShowOutcome::Stopped);
    EXPECT_TRUE(AdNetwork::show("u1", [&](AdShowOutcome o) { ends.push_back(o); }));
    EXPECT_FALSE(AdNetwork::isLoaded("u1"));  // a show uses the advertisement up
    EXPECT_FALSE(AdNetwork::show("u1", {}));
    EXPECT_EQ(ends, (std::vector<AdShowOutcome>{AdShowOutcome::Stopped}));
    EXPECT_EQ(AdNetwork::shows(), (std::vector<std::string>{"u1"}));
}

TEST_F(AdNetworkTest, DeferredAnswersWaitAndThrowingCallbacksAreLogged) {
    testing_support::LogCapture log;
    AdNetwork::setDeferred(true);
    AdNetwork::setLoaded("u", true);
    int ends = 0;
    AdNetwork::show("u", [&](AdShowOutcome) {
        ++ends;
        throw std::runtime_error("adapter broke");
    });
    EXPECT_EQ(ends, 0);
    // The count includes an answer whose callback throws; the exception is logged and does not
    // reach the caller.
    EXPECT_EQ(AdNetwork::answerPending(), 1u);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(log.contains(engine::LogType::Exception, "adapter broke"));
}

}  // namespace
