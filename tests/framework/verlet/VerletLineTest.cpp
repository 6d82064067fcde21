/*
 * Tests the rope solver and the line component that draws it. A step first integrates the
 * particles from pos and lastPos, then runs a fixed number of relax passes, each taking the links
 * in list order and the pins after them. Particles are shared between the solver's list and its
 * constraints, so moving a pin or editing a link between steps acts on the next step. Several
 * tests repeat the step by hand through the constraints' own Relax and compare the results, which
 * makes the order of operations part of what is checked.
 */
#include "framework/verlet/VerletLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "framework/verlet/DistanceConstraint.h"
#include "framework/verlet/PinConstraint.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LogType;
using engine::Ref;
using engine::Vector3;
using Zelkor::DistanceConstraint;
using Zelkor::PinConstraint;
using Zelkor::Verlet;
using Zelkor::VerletParticle;

// A line built like the fishing line: count points at spacing along -z from the start.
class TestLine : public Zelkor::VerletLine {
public:
    // createVerlet reads stiffness and count while the line is built, so they must be set before
    // initialize. endPin is read later, whenever updateStartEnd runs.
    float stiffness = 100.0f;
    int count = 20;
    Vector3 endPin{1.5f, -2.0f, 0.0f};
    using VerletLine::createVerlet;

protected:
    // Declaring this overload hides the base class's four-argument one, so the using-declaration
    // above is needed for the call below, and it also lets a test call that overload directly.
    // With the default count the points run from z 0 to z -1.9.
    void createVerlet(Vector3 startPosition) override {
        std::vector<Vector3> positions;
        for (int i = 0; i < count; ++i) positions.push_back(startPosition + Vector3(0, 0, -1) * (0.1f * i));
        createVerlet(stiffness, {0.0f, -9.8f, 0.0f}, 0.99f, positions);
    }
    void updateStartEnd() override {
        // end() can be null, so it is tested before use.
        if (end()) end()->pos = endPin;
    }
};

// One NaN or infinite component is enough to fail.
bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class VerletLineTest : public testing_support::EngineTest {
protected:
    // The LineRenderer is added before the line that draws through it. The fields are set before
    // initialize, which builds the particles from them.
    Ref<TestLine> makeLine(float stiffness, int count = 20) {
        Ref<engine::SceneObject> o = makeObject("line");
        o->addComponent<engine::LineRenderer>();
        Ref<TestLine> line = o->addComponent<TestLine>();
        line->stiffness = stiffness;
        line->count = count;
        line->initialize(Vector3::zero(), engine::Color::white());
        return line;
    }
};

// Four points give three links and two pins. The start pin is constraint 0 and the links follow in
// order, which is why the loop casts indices 1 to 3.
TEST_F(VerletLineTest, ChainHasPinsAtBothEndsAndSquaredSpacings) {
    Verlet fresh;
    EXPECT_EQ(fresh.Gravity(), Vector3(0, 0.2f, 0));
    EXPECT_FLOAT_EQ(fresh.Friction(), 0.99f);

    Ref<TestLine> line = makeLine(100.0f, 4);
    Verlet& v = line->verlet();
    ASSERT_EQ(v.particles.size(), 4u);
    ASSERT_EQ(v.constraints.size(), 5u);
    EXPECT_EQ(line->start()->a, v.particles.front());
    EXPECT_EQ(line->end()->a, v.particles.back());
    for (std::size_t i = 1; i < 4; ++i) {
        auto* d = dynamic_cast<DistanceConstraint*>(v.constraints[i].get());
        ASSERT_NE(d, nullptr);
        // The link keeps the square of its spacing: 0.1 * 0.1 = 0.01.
        EXPECT_NEAR(d->distance, 0.01f, 1e-6f);
    }
    v.SetStiffness(500.0f);
    EXPECT_FLOAT_EQ(dynamic_cast<DistanceConstraint&>(*v.constraints[1]).stiffness, 500.0f);
    EXPECT_EQ(line->getComponent<engine::LineRenderer>()->positionCount(), 4);

    // With a single point there is nothing to link, and both pins hold the same particle.
    Ref<TestLine> single = makeLine(100.0f, 1);
    ASSERT_EQ(single->verlet().constraints.size(), 2u);
    EXPECT_EQ(single->start()->a, single->end()->a);
}

// Gravity, velocity and link corrections are all scaled by the time step, so at 0 they move
// nothing, and b stays put although its link is stretched. The pins are not scaled and still place
// their particle. Integration also still copies pos into lastPos, which replaces the -1 set here.
TEST_F(VerletLineTest, ZeroStepOnlyMovesPinnedParticlesOntoTheirPins) {
    Verlet v;
    auto a = std::make_shared<VerletParticle>(Vector3(0, 0, 0));
    auto b = std::make_shared<VerletParticle>(Vector3(0.1f, 0, 0));
    a->lastPos = {-1, 0, 0};
    v.particles = {a, b};
    auto pin = std::make_shared<PinConstraint>(a);
    v.constraints = {pin, std::make_shared<DistanceConstraint>(b, a, 500.0f)};
    pin->pos = {0, 1, 0};
    v.ForceUpdate(0.0f);
    EXPECT_EQ(a->pos, Vector3(0, 1, 0));
    EXPECT_EQ(a->lastPos, Vector3(0, 0, 0));
    EXPECT_EQ(b->pos, Vector3(0.1f, 0, 0));
}

TEST_F(VerletLineTest, OneStepMatchesKnownNumbers) {
    // A pinned at the origin, b at (0.5, 0, 0) moving +x by 0.1 a step; gravity (0, -1, 0),
    // friction 0.99, stiffness 100, step 0.1 s. Integration puts a at (0, -0.1, 0) and b at
    // (0.5099, -0.1, 0); the first link pass moves them to x 0.0745667 and 0.4353333; after 60
    // passes (reference values worked out independently in double precision) b rests near
    // length 0.0625 = 0.5^4 from the pin, as the squared stored spacing makes it.
    Verlet v;
    v.setGravity({0, -1, 0});
    auto a = std::make_shared<VerletParticle>(Vector3(0, 0, 0));
    auto b = std::make_shared<VerletParticle>(Vector3(0.5f, 0, 0));
    b->lastPos = {0.4f, 0, 0};
    v.particles = {a, b};
    auto link = std::make_shared<DistanceConstraint>(a, b, 100.0f);
    v.constraints = {std::make_shared<PinConstraint>(a), link};
    EXPECT_FLOAT_EQ(link->distance, 0.25f);
    v.ForceUpdate(0.1f);
    // The pin is relaxed after the link in each pass, so a ends exactly on it. lastPos is the
    // position before integration, not the integrated one.
    EXPECT_EQ(a->pos, Vector3::zero());
    EXPECT_EQ(a->lastPos, Vector3::zero());
    EXPECT_EQ(b->lastPos, Vector3(0.5f, 0, 0));
    EXPECT_NEAR(b->pos.x, 0.0609215f, 2e-5f);
    EXPECT_NEAR(b->pos.y, -0.0139942f, 2e-5f);
    EXPECT_FLOAT_EQ(b->pos.z, 0.0f);

    // One pass alone, from the integrated positions.
    a->pos = {0, -0.1f, 0};
    b->pos = {0.5099f, -0.1f, 0};
    // The link pulls toward the square of its stored distance, 0.25 * 0.25 = 0.0625. Each end
    // moves by (0.5099 - 0.0625) * 100 * 0.1 / 60 = 0.0745667, one toward the other. Both ends
    // have the same y, so y does not change.
    link->Relax(0.1f, 1.0f / 60.0f);
    EXPECT_NEAR(a->pos.x, 0.0745667f, 1e-5f);
    EXPECT_NEAR(b->pos.x, 0.4353333f, 1e-5f);
    EXPECT_NEAR(a->pos.y, -0.1f, 1e-6f);
}

// A link from a particle to itself is still constructed: it logs a plain message, and its Relax
// leaves the particle alone. Two particles at one point have a distance of 0, where dividing by
// the length would give NaN and spread it along the rope.
TEST_F(VerletLineTest, RefusedAndCoincidentLinksLeaveTheRopeFinite) {
    auto p = std::make_shared<VerletParticle>(Vector3(1, 1, 1));
    DistanceConstraint self(p, p, 100.0f);
    EXPECT_TRUE(log().contains(LogType::Normal, "Can't constrain a particle to itself!"));
    self.Relax(0.1f, 1.0f / 60.0f);
    EXPECT_EQ(p->pos, Vector3(1, 1, 1));

    auto q = std::make_shared<VerletParticle>(Vector3(1, 1, 1));
    DistanceConstraint together(p, q, 100.0f, 0.01f);
    together.Relax(0.1f, 1.0f / 60.0f);
    EXPECT_TRUE(finite(p->pos) && finite(q->pos));
}

TEST_F(VerletLineTest, TightLineKeepsItsPinsAndStaysFiniteThroughLongSteps) {
    Ref<TestLine> line = makeLine(500.0f);
    Verlet& v = line->verlet();
    EXPECT_EQ(v.subStepCount(1.0f / 60.0f), 1);
    EXPECT_GT(v.subStepCount(0.2f), 1);
    // The solver is stepped directly below, without the line's update, so the end pin is placed by
    // hand.
    line->end()->pos = line->endPin;
    for (int i = 0; i < 30; ++i) {
        v.ForceUpdate(0.2f);
        for (const auto& p : v.particles) {
            ASSERT_TRUE(finite(p->pos)) << "step " << i;
            ASSERT_LT(p->pos.magnitude(), 100.0f) << "step " << i;
        }
    }
    // Exact equality holds because the pins have the last word in each pass.
    EXPECT_EQ(v.particles.front()->pos, Vector3::zero());
    EXPECT_EQ(v.particles.back()->pos, line->endPin);
}

// One step exactly as written, never split: integrate every particle, then 60 passes of every
// link's own Relax followed by every pin's.
void unsplitStep(Verlet& v, float deltaTime) {
    // The velocity must be taken before lastPos is overwritten, or it would be 0. Gravity is
    // scaled by the time step once, not by its square.
    for (const auto& p : v.particles) {
        const Vector3 velocity = (p->pos - p->lastPos) * v.Friction();
        p->lastPos = p->pos;
        p->pos = p->pos + v.Gravity() * deltaTime;
        p->pos = p->pos + velocity * deltaTime;
    }
    for (int32_t pass = 0; pass < Verlet::kRelaxPasses; ++pass) {
        for (const auto& c : v.constraints)
            if (auto* d = dynamic_cast<DistanceConstraint*>(c.get()))
                d->Relax(deltaTime, 1.0f / Verlet::kRelaxPasses);
        for (const auto& c : v.constraints)
            if (auto* pin = dynamic_cast<PinConstraint*>(c.get()))
                pin->Relax(deltaTime, 1.0f / Verlet::kRelaxPasses);
    }
}

// Gives the largest distance of a particle from the origin, or infinity once a position is not
// finite. Turning NaN into infinity matters, because a NaN would fail a greater-than check just
// when the rope has run away. Later finite particles cannot lower the result, since max keeps the
// infinity.
float farthest(const Verlet& v) {
    float m = 0.0f;
    for (const auto& p : v.particles)
        m = std::isfinite(p->pos.magnitude()) ? std::max(m, p->pos.magnitude()) : INFINITY;
    return m;
}

TEST_F(VerletLineTest, OnlyAStepThatWouldDivergeIsSplit) {
    // The tight line's per-pass contraction is 500 * dt / 60: it converges below 1 (dt 0.12).
    struct Case {
        float deltaTime;
        int32_t subSteps;
    };
    // The cases lie on both sides of the limit: 0.115 gives 500 * 0.115 / 60 = 0.958 and stays
    // whole, while 0.13 gives 1.083 and is split into two steps of 0.065, at 0.542 each.
    for (const Case c :
         {Case{1.0f / 60.0f, 1}, Case{0.1f, 1}, Case{0.115f, 1}, Case{0.13f, 2}, Case{0.2f, 2}}) {
        SCOPED_TRACE(c.deltaTime);
        Ref<TestLine> solved = makeLine(500.0f);
        Ref<TestLine> byHand = makeLine(500.0f);
        EXPECT_EQ(solved->verlet().subStepCount(c.deltaTime), c.subSteps);
        for (int i = 0; i < 30; ++i) {
            // Both lines need the same end pin before each step, as neither line's update runs
            // here.
            solved->end()->pos = byHand->end()->pos = solved->endPin;
            solved->verlet().ForceUpdate(c.deltaTime);
            unsplitStep(byHand->verlet(), c.deltaTime);
        }
        // The end pin at (1.5, -2, 0) is 2.5 from the origin, so a bound of 3 allows little beyond
        // the stretched rope itself.
        EXPECT_LT(farthest(solved->verlet()), 3.0f);
        // An unsplit step must agree with the step done by hand. For a split one the hand-made
        // step must diverge, which shows that the split was needed.
        if (c.subSteps == 1) {
            for (std::size_t i = 0; i < solved->verlet().particles.size(); ++i) {
                const Vector3 s = solved->verlet().particles[i]->pos;
                const Vector3 h = byHand->verlet().particles[i]->pos;
                EXPECT_NEAR((s - h).magnitude(), 0.0f, 1e-5f) << "particle " << i;
            }
        } else {
            EXPECT_GT(farthest(byHand->verlet()), 100.0f);  // the step as written runs away
        }
    }
}

TEST_F(VerletLineTest, UpdateCopiesTheParticlesToTheLineInOrder) {
    Ref<TestLine> line = makeLine(100.0f, 5);
    frames(1);
    line->update();
    const auto& drawn = line->getComponent<engine::LineRenderer>()->positions();
    ASSERT_EQ(drawn.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(drawn[i], line->verlet().particles[i]->pos);
    // The end pin is moved to endPin and the result drawn within the same update.
    EXPECT_EQ(drawn.back(), line->endPin);
    EXPECT_EQ(drawn.front(), Vector3::zero());

    line->remove(line->end());
    // Five points make four links and two pins, so removing the end pin leaves five constraints.
    EXPECT_EQ(line->verlet().constraints.size(), 5u);
    // An empty list of positions is logged as a failed assertion and leaves the solver without
    // particles. It does not throw, and update and Dispose must still work afterwards.
    line->createVerlet(100.0f, {}, 0.99f, {});
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: positions is empty"));
    EXPECT_TRUE(line->verlet().particles.empty());
    line->update();  // nothing to step or draw
    line->Dispose();
    EXPECT_TRUE(exceptions().empty());
}

}  // namespace

// The time step is 0, so only pins can move the particle, and its position tells which constraints
// the solver used. A solver that kept data from the step before, or compared only the number of
// constraints, would fail here.
TEST_F(VerletLineTest, ConstraintsChangedBetweenStepsTakeEffectInTheNextStep) {
    Verlet v;
    auto a = std::make_shared<VerletParticle>(Vector3(0, 0, 0));
    v.particles = {a};
    auto first = std::make_shared<PinConstraint>(a, Vector3(1, 0, 0));
    v.constraints = {first};
    v.ForceUpdate(0.0f);
    EXPECT_EQ(a->pos, Vector3(1, 0, 0));
    // The same number of constraints, a different one: the old pin no longer holds.
    v.constraints = {std::make_shared<PinConstraint>(a, Vector3(0, 2, 0))};
    v.ForceUpdate(0.0f);
    EXPECT_EQ(a->pos, Vector3(0, 2, 0));
    // A pin moved by assigning its position, in place.
    std::static_pointer_cast<PinConstraint>(v.constraints[0])->pos = {0, 3, 0};
    v.ForceUpdate(0.0f);
    EXPECT_EQ(a->pos, Vector3(0, 3, 0));
    // With the list empty the last pin must let go, so the particle stays where it is put.
    v.constraints.clear();
    a->pos = a->lastPos = {5, 5, 5};
    v.ForceUpdate(0.0f);
    EXPECT_EQ(a->pos, Vector3(5, 5, 5));
}

namespace {

// Counts the passes it is relaxed in.
class CountingConstraint : public Zelkor::Constraint {
public:
    // Derives from Constraint directly and is neither a link nor a pin, so the solver is expected
    // to pass it by.
    void Relax(float, float) override { ++relaxed; }
    int relaxed = 0;
};

// A link that also counts its passes, relaxing as a plain link does.
class CountingLink : public DistanceConstraint {
public:
    using DistanceConstraint::DistanceConstraint;
    void Relax(float deltaTime, float stepCoef) override {
        ++relaxed;
        DistanceConstraint::Relax(deltaTime, stepCoef);
    }
    int relaxed = 0;
};

// A rope that is not a simple chain: links written both ways round, a branch, a link back along
// the one before it, a self link, a link missing a particle, a particle listed twice, one listed
// not at all (only linked), a missing entry, and a constraint of another type.
struct TangledRope {
    // Holds all six particles, p[5] included, which verlet.particles leaves out. links and pins
    // share their objects with verlet.constraints, so a change made through them reaches the
    // solver.
    std::vector<std::shared_ptr<VerletParticle>> p;
    Verlet verlet;
    std::vector<std::shared_ptr<DistanceConstraint>> links;
    std::vector<std::shared_ptr<PinConstraint>> pins;
    std::shared_ptr<CountingConstraint> other = std::make_shared<CountingConstraint>();

    TangledRope() {
        for (int i = 0; i < 6; ++i) {
            p.push_back(std::make_shared<VerletParticle>(Vector3(0.3f * i, -0.1f * i * i, 0.05f * i)));
            // A lastPos away from pos gives each particle a velocity from the first step on.
            p.back()->lastPos = p.back()->pos + Vector3(0.01f * i, 0.02f, -0.01f);
        }
        verlet.setGravity({0, -0.98f, 0});
        verlet.setFriction(0.97f);
        // p[3] stands here twice and is therefore integrated twice per step. p[5] is not
        // integrated at all and moves only through its link and its pin.
        verlet.particles = {p[0], p[1], p[2], p[3], p[3], p[4], nullptr};
        auto link = [&](const std::shared_ptr<VerletParticle>& a, const std::shared_ptr<VerletParticle>& b, float s) {
            links.push_back(std::make_shared<DistanceConstraint>(a, b, s, 0.3f));
            return links.back();
        };
        pins = {std::make_shared<PinConstraint>(p[0]), std::make_shared<PinConstraint>(p[5], Vector3(2, 0, 0))};
        // A braced list is evaluated from left to right, so links fills in the order written:
        // links[0] joins p[1] and p[0], and links[3] is the self link on p[3]. The changes made
        // later by index depend on that order.
        verlet.constraints = {pins[0], link(p[1], p[0], 100), link(p[1], p[2], 200), other, link(p[3], p[2], 300),
                              link(p[3], p[3], 400), link(nullptr, p[2], 100), link(p[5], p[0], 150),
                              link(p[4], p[2], 250), link(p[2], p[4], 120), pins[1]};
    }
};

// The same step done by hand on the objects: integrate, then each pass every link in list order
// through its own Relax, then every pin.
void stepByHand(TangledRope& r, float deltaTime) {
    // The number of parts is taken from the solver, so this helper checks how a split step is
    // carried out, not when a step is split. Each part integrates anew and runs its own full set
    // of passes.
    const int32_t n = r.verlet.subStepCount(deltaTime);
    const float h = deltaTime / static_cast<float>(n);
    for (int32_t i = 0; i < n; ++i) {
        for (const auto& q : r.verlet.particles) {
            if (!q) continue;
            const Vector3 velocity = (q->pos - q->lastPos) * r.verlet.Friction();
            q->lastPos = q->pos;
            q->pos = q->pos + r.verlet.Gravity() * h;
            q->pos = q->pos + velocity * h;
        }
        for (int32_t pass = 0; pass < Verlet::kRelaxPasses; ++pass) {
            for (const auto& c : r.verlet.constraints)
                if (auto* d = dynamic_cast<DistanceConstraint*>(c.get())) d->Relax(h, 1.0f / Verlet::kRelaxPasses);
            for (const auto& c : r.verlet.constraints)
                if (auto* pin = dynamic_cast<PinConstraint*>(c.get())) pin->Relax(h, 1.0f / Verlet::kRelaxPasses);
        }
    }
}

// lastPos is compared as well as pos, because it carries the velocity into the next step and a
// difference there would show only later. The loop runs over p, so the particle that is linked but
// not listed is covered too.
void expectSameRope(const TangledRope& solved, const TangledRope& byHand, const char* when) {
    for (std::size_t i = 0; i < solved.p.size(); ++i) {
        const Vector3 s[] = {solved.p[i]->pos, solved.p[i]->lastPos};
        const Vector3 h[] = {byHand.p[i]->pos, byHand.p[i]->lastPos};
        for (int k = 0; k < 2; ++k) {
            EXPECT_FLOAT_EQ(s[k].x, h[k].x) << when << ", particle " << i << (k ? " lastPos" : " pos");
            EXPECT_FLOAT_EQ(s[k].y, h[k].y) << when << ", particle " << i << (k ? " lastPos" : " pos");
            EXPECT_FLOAT_EQ(s[k].z, h[k].z) << when << ", particle " << i << (k ? " lastPos" : " pos");
        }
    }
}

}  // namespace

TEST_F(VerletLineTest, TheSolverRelaxesAnyConstraintListAsItsConstraintsWouldOneByOne) {
    TangledRope solved;
    TangledRope byHand;
    // Both ropes must get the same change, or the comparison after it would mean nothing.
    auto both = [&](auto&& change) {
        change(solved);
        change(byHand);
    };
    solved.verlet.ForceUpdate(1.0f / 60.0f);
    stepByHand(byHand, 1.0f / 60.0f);
    expectSameRope(solved, byHand, "first step");
    // p[3] carries the self link, whose length is 0.
    ASSERT_TRUE(std::isfinite(solved.p[3]->pos.x));
    EXPECT_NE(solved.p[5]->lastPos, solved.p[5]->pos - Vector3(0.05f, 0.02f, -0.01f));  // pinned, not integrated
    EXPECT_EQ(solved.other->relaxed, 0);

    // Between steps: a link given another particle, stiffness and rest lengths, a moved pin, a
    // particle dropped from the list; then a step long enough to be split.
    both([](TangledRope& r) {
        // Turns the self link into a working one between p[3] and p[1].
        r.links[3]->b = r.p[1];
        r.links[0]->stiffness = 500.0f;
        r.links[1]->distance = 0.05f;
        r.pins[1]->pos = {1.0f, -1.0f, 0.5f};
        r.verlet.particles.pop_back();
        // After pop_back has removed the null entry, index 4 is the second p[3], so from here on
        // p[3] is integrated once per step.
        r.verlet.particles.erase(r.verlet.particles.begin() + 4);
    });
    solved.verlet.ForceUpdate(1.0f / 60.0f);
    stepByHand(byHand, 1.0f / 60.0f);
    expectSameRope(solved, byHand, "after the changes");
    // The stiffness of 500 set above gives 500 * 0.2 / 60 = 1.67 for that link, past the limit of
    // 1, so the step is split.
    ASSERT_GT(solved.verlet.subStepCount(0.2f), 1);
    for (int i = 0; i < 3; ++i) {
        solved.verlet.ForceUpdate(0.2f);
        stepByHand(byHand, 0.2f);
    }
    expectSameRope(solved, byHand, "after split steps");
}

TEST_F(VerletLineTest, ASubclassedLinkIsRelaxedThroughItsOwnRelax) {
    Verlet v;
    auto a = std::make_shared<VerletParticle>(Vector3(0, 0, 0));
    auto b = std::make_shared<VerletParticle>(Vector3(0.5f, 0, 0));
    b->lastPos = {0.4f, 0, 0};
    v.setGravity({0, -1, 0});
    v.particles = {a, b};
    auto link = std::make_shared<CountingLink>(a, b, 100.0f);
    v.constraints = {std::make_shared<PinConstraint>(a), link};
    v.ForceUpdate(0.1f);
    // The step is not split, as 100 * 0.1 / 60 is about 0.17, so the count is one call per pass. A
    // solver that worked out plain links itself and took this one for plain would leave the count
    // at 0.
    EXPECT_EQ(link->relaxed, Verlet::kRelaxPasses);
    EXPECT_NEAR(b->pos.x, 0.0609215f, 2e-5f);  // as the plain link in OneStepMatchesKnownNumbers
}
