/*
 * Tests the manager that picks which ad unit of a package to show, starting from a remembered
 * index and passing over units that are not loaded. The fixture registers three reward units on a
 * simulated network; each show goes from the manager to a unit, on to the network, and back
 * through reportEnd() to the recorded callback. Network and reachability are static state, so they
 * are set before a show and reset between table cases. With the network deferred, answers wait
 * until answerPending(), which lets the tests look at the manager in the middle of a show.
 */
#include "framework/ads/AdsManager.h"

#include <gtest/gtest.h>

#include "engine/device/AdNetwork.h"
#include "engine/device/Application.h"
#include "tests/support/EngineTest.h"

using engine::AdNetwork;
using engine::AdShowOutcome;
using engine::Ref;
using Zelkor::AdsPackage;
using Zelkor::AdsUnit;
using Zelkor::eAdsPlayResult;
using Zelkor::eAdsShowResult;

namespace {

// A reward unit over the engine's ad network stand-in, as a network adapter would be.
class NetworkRewardUnit : public AdsUnit {
public:
    eCom comType() const override { return eCom::AdMob; }
    eUnit unitType() const override { return eUnit::Reward; }
    bool isLoaded() override { return AdNetwork::isLoaded(unitId()); }
    void request() override {
        AdsUnit::request();
        AdNetwork::load(unitId(), {});
    }
    bool show(ShowCallback callback) override {
        // The base keeps hold of the callback; the outcome later goes through reportEnd() and the
        // callback is not called from here directly.
        AdsUnit::show(std::move(callback));
        // The network may answer after show() has returned, so the lambda holds a Ref and tests it
        // before use; an answer for a unit that is gone is dropped.
        Ref<NetworkRewardUnit> self(this);
        return AdNetwork::show(unitId(), [self](AdShowOutcome outcome) {
            if (!self) return;
            // Done and Stopped map to their counterparts, and whatever else the network reports
            // counts as Fail.
            self->reportEnd(eAdsShowResult::Show, outcome == AdShowOutcome::Done      ? eAdsPlayResult::Done
                                                  : outcome == AdShowOutcome::Stopped ? eAdsPlayResult::Stop
                                                                                      : eAdsPlayResult::Fail);
        });
    }
    // A network that says it shows and then also reports a refusal late.
    void reportLate(eAdsPlayResult result) { reportEnd(eAdsShowResult::Show, result); }
};

// The manager template takes the concrete class as its own parameter, so a test needs this small
// subclass to have something to instantiate.
class TestAds : public Zelkor::AdsManager<TestAds> {};

struct Answer {
    eAdsShowResult show;
    eAdsPlayResult play;
    // Lets EXPECT_EQ compare whole vectors of answers, which checks their number and order too.
    bool operator==(const Answer&) const = default;
};

class AdsManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Must be online before a test shows anything, or the manager answers InternetNotRechable
        // without looking at the units.
        engine::Application::setInternetReachability(engine::Reachability::ViaLocalArea);
        ads = makeObject("Ads")->addComponent<TestAds>();
        ads->initialize(false);
        package = ads->addPackage<AdsPackage>();
        for (const char* id : {"u1", "u2", "u3"}) units.push_back(ads->addUnit<NetworkRewardUnit>(package, "app", id));
    }
    // The returned callback captures the fixture, so each answer lands in answers in the order it
    // arrives.
    AdsUnit::ShowCallback record() {
        return [this](eAdsShowResult s, eAdsPlayResult p) { answers.push_back({s, p}); };
    }

    Ref<TestAds> ads;
    int32_t package = 0;
    std::vector<int32_t> units;
    std::vector<Answer> answers;
};

}  // namespace

TEST_F(AdsManagerTest, UnitsLiveUnderTheManagerAndAreNumberedInOrder) {
    EXPECT_EQ(package, 1);
    // Packages and units draw their numbers from one sequence: the package takes 1, so the units
    // start at 2.
    EXPECT_EQ(units, (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(ads->getPackage(package)->units(), units);
    Ref<AdsUnit> unit = ads->getUnit(3);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->unitId(), "u2");
    EXPECT_EQ(&unit->transform().parent()->sceneObject(), &ads->sceneObject());
    EXPECT_TRUE(log().contains("addUnit packageUuid 1, appId app, unitId u2, name"));
    EXPECT_FALSE(ads->getUnit(99));
    EXPECT_EQ(ads->getPackage(99), nullptr);
}

TEST_F(AdsManagerTest, RotationTable) {
    struct Case {
        const char* name;
        std::vector<std::string> loaded;  // before the show
        bool online;
        int32_t packageUuid;              // 0: the fixture's
        eAdsShowResult answer;            // what the caller hears at once (Show: from the unit)
        std::vector<std::string> loadsAsked;
        std::vector<std::string> shown;
        // One past the position of the unit that showed, or 0 if none did; u2 sits at position 1
        // and leaves 2.
        int32_t nextIndex;
    };
    // The walk asks for a load of each unloaded unit it passes and stops at the first loaded one.
    // In "second loaded", u1 is asked to load, u2 shows and u3 is not touched. Being offline or
    // naming an unknown package ends the show before any unit is asked.
    const std::vector<Case> cases = {
        {"second loaded", {"u2"}, true, 0, eAdsShowResult::Show, {"u1"}, {"u2"}, 2},
        {"all loaded", {"u1", "u2", "u3"}, true, 0, eAdsShowResult::Show, {}, {"u1"}, 1},
        {"none loaded", {}, true, 0, eAdsShowResult::Exhausted, {"u1", "u2", "u3"}, {}, 0},
        {"offline", {"u1"}, false, 0, eAdsShowResult::InternetNotRechable, {}, {}, 0},
        {"unknown package", {"u1"}, true, 77, eAdsShowResult::InvalidPackage, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the recorded loads and shows of the previous case, which would otherwise be
        // compared with this case's expectations.
        AdNetwork::reset();
        AdNetwork::setDeferred(true);  // loads asked during the show answer later
        answers.clear();
        // Rebuilding the manager's contents gives each case a new package whose rotation begins at
        // the first unit, so the cases do not depend on their order.
        ads->Dispose();
        ads->initialize(false);
        package = ads->addPackage<AdsPackage>();
        for (const char* id : {"u1", "u2", "u3"}) ads->addUnit<NetworkRewardUnit>(package, "app", id);
        for (const auto& id : c.loaded) AdNetwork::setLoaded(id, true);
        engine::Application::setInternetReachability(c.online ? engine::Reachability::ViaLocalArea
                                                              : engine::Reachability::NotReachable);
        // A row cannot know the package number in advance, since addPackage() hands it out in this
        // loop, so 0 selects the current one.
        ads->show(c.packageUuid ? c.packageUuid : package, record());
        EXPECT_EQ(AdNetwork::loadRequests(), c.loadsAsked);
        EXPECT_EQ(AdNetwork::shows(), c.shown);
        EXPECT_EQ(ads->getPackage(package)->curShowIndex(), c.nextIndex);
        // A show that starts leaves the caller waiting until the unit reports; a refusal is
        // answered inside show() itself, with None as the play result.
        if (c.answer == eAdsShowResult::Show) {
            EXPECT_TRUE(answers.empty());
            EXPECT_TRUE(ads->isShowing());
            AdNetwork::answerPending();
            EXPECT_EQ(answers, (std::vector<Answer>{{eAdsShowResult::Show, eAdsPlayResult::Done}}));
        } else {
            EXPECT_EQ(answers, (std::vector<Answer>{{c.answer, eAdsPlayResult::None}}));
        }
        EXPECT_FALSE(ads->isShowing());
    }
}

TEST_F(AdsManagerTest, NextShowStartsAfterTheUnitThatShowed) {
    AdNetwork::setLoaded("u2", true);
    ads->show(package, record());
    AdNetwork::setLoaded("u1", true);
    AdNetwork::setLoaded("u3", true);
    // All three are loaded by now, yet u3 must show: the first show left the index at 2, so the
    // walk does not start again at u1.
    ads->show(package, record());
    EXPECT_EQ(AdNetwork::shows(), (std::vector<std::string>{"u2", "u3"}));
}

TEST_F(AdsManagerTest, RefusedShowClearsTheFlagAndTheCallbackRunsOnce) {
    // u1 claims to be loaded but the network refuses the show; u2 shows.
    AdNetwork::setLoaded("u2", true);
    // It does not override show(), so the manager gets the base class's answer, which has to count
    // as a refusal for the walk to move on to u2.
    struct Liar : public AdsUnit {
        bool isLoaded() override { return true; }
        void reportLate() { reportEnd(eAdsShowResult::Show, eAdsPlayResult::Fail); }
    };
    // Removes the fixture's three units so that the refusing unit comes first in the new package.
    ads->Dispose();
    package = ads->addPackage<AdsPackage>();
    int32_t liar = ads->addUnit<Liar>(package, "app", "u1");
    int32_t real = ads->addUnit<NetworkRewardUnit>(package, "app", "u2");
    AdNetwork::setDeferred(true);
    ads->show(package, record());
    EXPECT_FALSE(ads->getUnit(liar)->isShowing());
    EXPECT_TRUE(ads->getUnit(real)->isShowing());
    // The refused unit's network reporting late reaches nobody; so does a second report of the
    // unit that showed.
    static_cast<Liar*>(ads->getUnit(liar).get())->reportLate();
    // The order matters: the refused unit reports while u2 is still showing, then u2 gives its
    // real answer, then u2 reports again. Only the middle one may reach the callback.
    AdNetwork::answerPending();
    static_cast<NetworkRewardUnit*>(ads->getUnit(real).get())->reportLate(eAdsPlayResult::Fail);
    EXPECT_EQ(answers, (std::vector<Answer>{{eAdsShowResult::Show, eAdsPlayResult::Done}}));
    EXPECT_FALSE(ads->isShowing());
}

TEST_F(AdsManagerTest, AnEmptyCallbackIsSkippedAndDisposeForgetsEverything) {
    // With nothing loaded this ends as Exhausted, and the next show ends as offline, so two
    // different refusal paths meet an empty callback.
    ads->show(package, {});
    engine::Application::setInternetReachability(engine::Reachability::NotReachable);
    ads->show(package, {});
    ads->Dispose();
    EXPECT_FALSE(ads->getUnit(units[0]));
    EXPECT_EQ(ads->getPackage(package), nullptr);
}
