/*
 * Tests a fish from set-up to its meeting with the bait. The first tests check the static bite
 * decision, then how initialize copies the table row and lays the patrol points, and how the fish
 * swims between them. The later fixture adds a user and a bare hook and follows the state from
 * Patrol through Follow to an attack, a bite or an eaten bait. Time advances through frames, and
 * update is called by hand after it, so a test chooses which fish act.
 */
#include "game/fishing/map/Fish.h"

#include <gtest/gtest.h>

#include <memory>

#include "content/fishing/FishBuilder.h"
#include "engine/core/World.h"
#include "engine/resources/Templates.h"
#include "framework/math/MathHelper.h"
#include "game/data/enums/eAbilityType.h"
#include "game/player/user/User.h"
#include "game/fishing/rig/FishHook.h"
#include "tests/game/fishing/FishingTest.h"

namespace tidewake {
namespace {

using engine::Vector3;
using D = Fish::eBiteDecision;

// The wall clock is fixed by the harness, so the framework generator draws the same points each run.
class FishTest : public fishing_test::FishingTest {
protected:
    // Returns a fish that has woken but is not initialised, so a test can still change its life
    // area or its list of points before calling initialize.
    engine::Ref<Fish> fish(Vector3 at, eSizeType size = eSizeType::Small, int32_t tableId = 1,
                           Fish::ePatrolType type = Fish::ePatrolType::Random) {
        content::FishPlacement placement;
        placement.tableId = tableId;
        placement.size = size;
        placement.position = at;
        placement.uid = ++m_uid;
        placement.patrolType = type;
        // Through a template, as the maps make them: wake hooks run once the fields are set.
        engine::Template tmpl{"Test/Fish", [placement] {
                                  return engine::Ref<engine::SceneObject>(&content::buildFish("Fish", placement)->sceneObject());
                              }};
        return engine::instantiate(tmpl)->getComponent<Fish>();
    }
    int32_t m_uid = 0;
};

TEST_F(FishTest, BiteDecisionByHitPointsBaitSizeFishSizeAndPower) {
    struct Case {
        int32_t hp;
        eSizeType bait, fish;
        float power, fishPower;
        D expected;
    };
    // Sizes count from None 0 through Small 1, Large 2 and Big 3 to Huge 4, and a bait takes fish
    // up to one size above its own. A Big bait therefore takes Huge, 3 + 1 = 4, while a Small one
    // loses to Big.
    const Case cases[] = {
        {3, eSizeType::None, eSizeType::Huge, 0.0f, 99.0f, D::Attack},     // 2 or more: attack whatever else
        {2, eSizeType::Small, eSizeType::Small, 50.0f, 5.0f, D::Attack},
        {1, eSizeType::Small, eSizeType::Big, 99.0f, 10.0f, D::EatBySize},  // 1 + 1 < 3: eaten, text 2011
        {1, eSizeType::None, eSizeType::Large, 99.0f, 10.0f, D::EatBySize}, // no bait: only Small bite
        {1, eSizeType::None, eSizeType::Small, 9.0f, 10.0f, D::EatByPower}, // size fits, too weak: text 2015
        {1, eSizeType::Small, eSizeType::Large, 9.99f, 10.0f, D::EatByPower},
        {1, eSizeType::Small, eSizeType::Large, 10.0f, 10.0f, D::Bite},     // equal power bites
        {1, eSizeType::Big, eSizeType::Huge, 120.0f, 110.0f, D::Bite},
        {1, eSizeType::Huge, eSizeType::Small, 5.0f, 5.0f, D::Bite},        // a big bait still takes a small fish
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fish::decideBite(c.hp, c.bait, c.fish, c.power, c.fishPower), c.expected)
            << "hp " << c.hp << " bait " << static_cast<int>(c.bait) << " fish " << static_cast<int>(c.fish);
}

TEST_F(FishTest, InitializeCopiesTheRowAndLaysPatrolPointsUnderWater) {
    engine::Ref<Fish> f = fish(Vector3(10.0f, -1.0f, 0.0f), eSizeType::Large, 22);
    ASSERT_TRUE(f->initialize({}));
    // The placement asked for Large, but row 22 says Huge: the table wins over the size set on the
    // object.
    EXPECT_EQ(f->eSizeType(), eSizeType::Huge);
    EXPECT_EQ(f->eFishType(), eFishType::Normal);
    EXPECT_FLOAT_EQ(f->power(), 55.0f);
    EXPECT_EQ(f->getCurStateCase(), Fish::eState::None);
    EXPECT_EQ(f->lifeAreaPoint(), Vector3(10.0f, -1.0f, 0.0f));
    const auto& points = f->patrolPoses();
    ASSERT_EQ(points.size(), 10u);
    // The minimum spacing is 0.9 of the larger half-extent of the life area.
    const float minDist = 0.9f * std::max(f->lifeAreaDisX(), f->lifeAreaDisY());
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_LE(points[i].y, 0.0f) << i;
        EXPECT_GE(points[i].x, 10.0f - f->lifeAreaDisX()) << i;
        EXPECT_LT(points[i].x, 10.0f + f->lifeAreaDisX()) << i;
        if (i > 0) {
            EXPECT_GE(Vector3::distance(points[i], points[i - 1]), minDist - 1e-4f) << i;
        }
    }
    // The patrol is a cycle, so the step from the last point back to the first must be long enough
    // as well.
    EXPECT_GT(Vector3::distance(points.back(), points.front()), minDist);
    EXPECT_EQ(f->transform().position(), points[0]) << "placed at point 0";
    EXPECT_EQ(f->curPatrolPosIndex(), 1);
    EXPECT_EQ(f->patrolPos(), points[1]) << "and first swims to point 1";
    // Reports each logged error as a failure of its own, with its text.
    for (const std::string& line : errors()) ADD_FAILURE() << line;
}

TEST_F(FishTest, LifeAreasThatCannotGiveAPointStillEndTheirSetUp) {
    engine::Ref<Fish> flat = fish(Vector3(3.0f, -2.0f, 0.0f));
    // With no extent the spacing is 0 too, so each point falls on the life point instead of the
    // search going on for ever.
    flat->m_lifeAreaDisX = 0.0f;
    flat->m_lifeAreaDisY = 0.0f;
    ASSERT_TRUE(flat->initialize({}));
    for (const Vector3& p : flat->patrolPoses()) EXPECT_EQ(p, Vector3(3.0f, -2.0f, 0.0f));

    engine::Ref<Fish> lone = fish(Vector3(0.0f, -3.0f, 0.0f));
    // The size of this list sets how many points are laid. With one, the index after 0 wraps back
    // to 0.
    lone->m_patrolPoses.resize(1);
    ASSERT_TRUE(lone->initialize({}));
    EXPECT_EQ(lone->curPatrolPosIndex(), 0) << "one point: the cycle stays on it";
    EXPECT_EQ(lone->patrolPos(), lone->patrolPoses()[0]);

    engine::Ref<Fish> none = fish(Vector3(1.0f, -3.0f, 0.0f));
    none->m_patrolPoses.clear();
    ASSERT_TRUE(none->initialize({}));
    EXPECT_EQ(none->patrolPos(), Vector3(1.0f, -3.0f, 0.0f)) << "no points: it holds its life point";
    // Patrolling with an empty list must not index into it.
    none->setStateCase(Fish::eState::Patrol);
    frames(2);
    none->update();

    // A life area wholly above the surface at y 0 has no valid point to draw, so the points are
    // clamped to the surface and a warning is logged.
    engine::Ref<Fish> above = fish(Vector3(0.0f, 20.0f, 0.0f));
    ASSERT_TRUE(above->initialize({}));
    for (const Vector3& p : above->patrolPoses()) EXPECT_LE(p.y, 0.0f) << "wholly above the water: clamped";
    EXPECT_FALSE(log().of(engine::LogType::Warning).empty());
}

TEST_F(FishTest, ATallNarrowLifeAreaSpreadsItsPatrolPointsInDepth) {
    // Half-extents 1 x 5: no two points lie 4.5 apart in x alone, so the spread must count y too.
    engine::Ref<Fish> f = fish(Vector3(4.0f, -6.0f, 0.0f));
    f->m_lifeAreaDisX = 1.0f;
    f->m_lifeAreaDisY = 5.0f;
    // Read before initialize, which moves the fish to point 0. The first point keeps its distance
    // from this starting place, the later ones from the point before them.
    const Vector3 start = f->transform().position();
    ASSERT_TRUE(f->initialize({}));
    EXPECT_TRUE(log().of(engine::LogType::Warning).empty()) << "every point is drawn, none falls back";
    const auto& points = f->patrolPoses();
    // This gives 4.5, while x can differ by less than 2, so neighbouring points must lie more than
    // 4 apart in depth.
    const float minDist = 0.9f * 5.0f;
    Vector3 prev = start;
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_GE(Vector3::distance(points[i], prev), minDist - 1e-4f) << i;
        EXPECT_GE(points[i].x, 3.0f) << i;
        EXPECT_LT(points[i].x, 5.0f) << i;
        prev = points[i];
    }
}

TEST_F(FishTest, PatrollingFishSwimTheirPointsUnderWaterAndPathFishStay) {
    engine::Ref<Fish> swimmer = fish(Vector3(10.0f, -2.0f, 0.0f));
    engine::Ref<Fish> path = fish(Vector3(20.0f, -2.0f, 0.0f), eSizeType::Small, 1, Fish::ePatrolType::Path);
    ASSERT_TRUE(swimmer->initialize({}));
    ASSERT_TRUE(path->initialize({}));
    swimmer->setStateCase(Fish::eState::Patrol);
    path->setStateCase(Fish::eState::Patrol);
    const Vector3 pathStart = path->transform().position();
    int32_t reached = 0;
    int32_t lastIndex = swimmer->curPatrolPosIndex();
    // One minute at 60 frames a second.
    for (int i = 0; i < 60 * 60; ++i) {
        frames(1);
        swimmer->update();
        path->update();
        EXPECT_LE(swimmer->transform().position().y, 0.0f);
        // A change of index means that the current target was reached and the next one chosen.
        if (swimmer->curPatrolPosIndex() != lastIndex) {
            ++reached;
            lastIndex = swimmer->curPatrolPosIndex();
        }
    }
    EXPECT_GE(reached, 3) << "a minute of patrol visits several points";
    EXPECT_EQ(path->transform().position(), pathStart);
}

TEST_F(FishTest, ReturnPointLiesBeyondThePatrolTargetAwayFromTheFish) {
    engine::Ref<Fish> f = fish(Vector3(10.0f, -2.0f, 0.0f));
    ASSERT_TRUE(f->initialize({}));
    f->setStateCase(Fish::eState::Patrol);
    // Taken before the state changes, because the return point is worked out from this target.
    const Vector3 target = f->patrolPos();
    f->setStateCase(Fish::eState::AttackAndReturn);
    const Vector3 back = f->lastPatrolPos();
    EXPECT_FLOAT_EQ(back.y, target.y);
    const float fishX = f->transform().position().x;
    // The point is pushed on past the target by one half-width. With a half-width of 3 and the
    // fish at x 10, a target at 8 gives 5 and a target at 12 gives 15.
    EXPECT_FLOAT_EQ(back.x, target.x + (target.x < fishX ? -f->lifeAreaDisX() : f->lifeAreaDisX()));
    // Ends as soon as the fish patrols again; the 30 s limit keeps a fish that never returns from
    // hanging the test.
    for (int i = 0; i < 60 * 30 && f->getCurStateCase() != Fish::eState::Patrol; ++i) {
        frames(1);
        f->update();
    }
    EXPECT_EQ(f->getCurStateCase(), Fish::eState::Patrol) << "swims back and patrols again";
}

TEST_F(FishTest, MissingRowFailsTheSetUp) {
    engine::Ref<Fish> f = fish(Vector3(0.0f, -2.0f, 0.0f), eSizeType::Small, 999);
    // An unknown table id is reported by the return value.
    EXPECT_FALSE(f->initialize({}));
}

}  // namespace
}  // namespace tidewake

namespace tidewake {
namespace {

// Fish meeting a baited hook: the player's state from the tables, a bare hook placed by hand.
class FishFollowTest : public FishTest {
protected:
    void SetUp() override {
        FishTest::SetUp();
        User::instance().initialize();
        // Derives the player's state from the user data, so it follows initialize. The tests below
        // count on the 3 bait hit points it gives.
        status().calculate();
        hook = makeObject("Hook")->addComponent<FishHook>();
        hook->transform().setPosition(Vector3(10.0f, -2.0f, 0.0f));
    }
    static UserStatus& status() { return User::instance().userStatus(); }
    static UserInfo& info() { return User::instance().userInfo(); }
    // A fish a little left of the hook, set up with it and patrolling.
    engine::Ref<Fish> near(eSizeType size, int32_t tableId) {
        engine::Ref<Fish> f = fish(Vector3(8.8f, -2.0f, 0.0f), size, tableId);
        FishCreateData data;
        data.target = hook;
        f->initialize(data);
        // Set again because initialize moved the fish to its first patrol point. It now starts 1.2
        // left of the hook, within the distance at which it notices a bait.
        f->transform().setPosition(Vector3(8.8f, -2.0f, 0.0f));
        f->setStateCase(Fish::eState::Patrol);
        return f;
    }
    // Runs the fish until it leaves Follow (or 10 s pass).
    void swim(engine::Ref<Fish> f) {
        for (int i = 0; i < 600; ++i) {
            frames(1);
            f->update();
            // Patrol counts as still under way, since near leaves the fish there and its first
            // update starts the chase. A time-out returns without a word, so callers check the
            // state afterwards.
            if (f->getCurStateCase() != Fish::eState::Follow && f->getCurStateCase() != Fish::eState::Patrol) return;
        }
    }
    engine::Ref<FishHook> hook;
};

TEST_F(FishFollowTest, ThreeFishOnABaitOfThreeHitPointsAttackAttackThenDecide) {
    ASSERT_EQ(status().curBaitHp(), 3);
    // Far above the power of these fish, so weakness cannot be the reason for any outcome here.
    status().setCheatPower(100.0f);
    engine::Ref<Fish> first = near(eSizeType::Small, 1);
    first->update();
    EXPECT_EQ(first->getCurStateCase(), Fish::eState::Follow) << "a baited hook in reach is noticed at once";
    swim(first);
    EXPECT_EQ(first->getCurStateCase(), Fish::eState::AttackAndReturn);
    EXPECT_EQ(status().curBaitHp(), 2);
    EXPECT_TRUE(info().fishingFailed) << "an attack counts as a failure until the next cast";

    // Each fish takes one hit point, so three in turn see 3, 2 and 1 left: the first two attack
    // and the last one decides.
    engine::Ref<Fish> second = near(eSizeType::Small, 2);
    swim(second);
    EXPECT_EQ(second->getCurStateCase(), Fish::eState::AttackAndReturn);
    EXPECT_EQ(status().curBaitHp(), 1);

    engine::Ref<Fish> third = near(eSizeType::Small, 3);
    swim(third);
    EXPECT_EQ(third->getCurStateCase(), Fish::eState::Bite);
    EXPECT_EQ(status().curBaitHp(), 0);

    // The swimmers go back to patrolling beyond their targets.
    for (int i = 0; i < 60 * 20 && first->getCurStateCase() != Fish::eState::Patrol; ++i) {
        frames(1);
        first->update();
    }
    EXPECT_EQ(first->getCurStateCase(), Fish::eState::Patrol);
    first->update();
    // The bait is at 0 after the bite, so this fish ignores it although it followed the same hook
    // before.
    EXPECT_EQ(first->getCurStateCase(), Fish::eState::Patrol) << "a bait without hit points is not followed";
}

TEST_F(FishFollowTest, LastHitPointEatenByABigFishOrATooStrongOne) {
    status().resetBaitHp();
    // Two hits take the bait from 3 to 1, the value at which size and power begin to count.
    status().setDamage();
    status().setDamage();
    ASSERT_EQ(status().curBaitHp(), 1);
    status().setCheatPower(100.0f);
    engine::Ref<Fish> big = near(eSizeType::Big, 13);  // Big against no bait: 0 + 1 < 3
    swim(big);
    EXPECT_EQ(big->getCurStateCase(), Fish::eState::EatAndReturn);
    EXPECT_EQ(status().curBaitHp(), 0);
    EXPECT_TRUE(info().fishingFailed);
    EXPECT_FALSE(info().fishingFailedByPower);

    // The big fish left the bait at 0, and a bait without hit points is not followed, so it is
    // refilled before being worn down again.
    status().resetBaitHp();
    status().setDamage();
    status().setDamage();
    status().setCheatPower(4.0f);
    engine::Ref<Fish> weak = near(eSizeType::Small, 1);  // power 5 against 4
    swim(weak);
    EXPECT_EQ(weak->getCurStateCase(), Fish::eState::EatAndReturn);
    EXPECT_TRUE(info().fishingFailedByPower);
    // The failure by size above is not included in this count.
    EXPECT_EQ(info().fishingFailedCountByPower, 1);
}

TEST_F(FishFollowTest, HiddenOrGuardedBaitOnlyPuzzlesTheFish) {
    // Hides the bait for 30 s, far longer than the half second that the loop runs.
    hook->setExecuteHide(true, 30.0f);
    engine::Ref<Fish> f = near(eSizeType::Small, 1);
    for (int i = 0; i < 30; ++i) {
        frames(1);
        f->update();
    }
    EXPECT_EQ(f->getCurStateCase(), Fish::eState::Patrol) << "the question mark shows, the fish does not follow";
    hook->setExecuteHide(false, 0.0f);
    // The fish has been patrolling meanwhile, so it is put back within reach of the hook before it
    // gets its second chance.
    f->transform().setPosition(Vector3(9.0f, -2.0f, 0.0f));
    f->update();
    EXPECT_EQ(f->getCurStateCase(), Fish::eState::Follow);
}

TEST_F(FishFollowTest, ABaitGuardTurnsAwayFishUpToItsValue) {
    // The item has to be owned before it can be equipped.
    User::instance().userOptionItem().acquire(2, 1);  // bait guard of value 2
    ASSERT_TRUE(User::instance().userOptionItem().equip(eAbilityType::BaitGuard, 2));
    struct Case {
        eSizeType size;
        int32_t tableId;
        Fish::eState expected;
    };
    // The guard's value is compared with the size: Small 1 and Large 2 are turned away by 2, Big 3
    // is not.
    for (const Case c : {Case{eSizeType::Small, 1, Fish::eState::Patrol}, Case{eSizeType::Large, 5, Fish::eState::Patrol},
                         Case{eSizeType::Big, 13, Fish::eState::Follow}}) {
        engine::Ref<Fish> f = near(c.size, c.tableId);
        f->update();
        EXPECT_EQ(f->getCurStateCase(), c.expected) << "size " << static_cast<int>(c.size);
        // Leaves the hook to the next fish alone.
        engine::World::destroy(f->sceneObject());
    }
}

TEST_F(FishFollowTest, ASecondFishAtAHookThatHoldsOneKeepsFollowing) {
    status().setCheatPower(100.0f);
    status().setDamage();
    status().setDamage();
    ASSERT_EQ(status().curBaitHp(), 1);
    engine::Ref<Fish> first = near(eSizeType::Small, 1);
    // Hung by hand and not updated afterwards, so the first fish spends no hit point itself.
    hook->setHangedFish(first);
    engine::Ref<Fish> second = near(eSizeType::Small, 2);
    for (int i = 0; i < 180; ++i) {
        frames(1);
        second->update();
    }
    EXPECT_EQ(second->getCurStateCase(), Fish::eState::Follow) << "no decision while the hook holds a fish";
    // Without this check the test would also pass for a fish that never arrived.
    EXPECT_TRUE(Zelkor::MathHelper::isIn(hook->position(), second->getHeadPosition(), second->m_biteDistance))
        << "it did reach the bait";
    EXPECT_EQ(status().curBaitHp(), 1);
    EXPECT_FALSE(info().fishingFailed);
}

TEST_F(FishFollowTest, HookAboveTheWaterIsNotFollowed) {
    // Half a unit above the surface at y 0; the fish waits below it.
    hook->transform().setPosition(Vector3(9.0f, 0.5f, 0.0f));
    engine::Ref<Fish> f = near(eSizeType::Small, 1);
    EXPECT_FALSE(f->canFollow());
    f->update();
    EXPECT_EQ(f->getCurStateCase(), Fish::eState::Patrol);
}

}  // namespace
}  // namespace tidewake
