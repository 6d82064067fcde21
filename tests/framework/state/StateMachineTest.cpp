/*
 * Records what a state machine calls on its cases as a flat list of strings and compares that list
 * with the expected order. The machine under test registers its recording cases in initialize(),
 * so a test has to call that before switching. Cases and machine share one vector owned by the
 * fixture.
 */
#include "framework/state/StateMachine.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

namespace {

using engine::LogType;
using Zelkor::Args;

class Machine;

class TraceCase : public Zelkor::StateMachineCase {
public:
    TraceCase(Zelkor::StateMachine& m, std::vector<std::string>& trace, std::string name)
        : StateMachineCase(m), m_trace(trace), m_name(std::move(name)) {}
    void begin(const Args& args) override {
        // Args{11} on case 2 gives "s2.begin:11", no arguments give "s2.begin". The first argument
        // has to hold an int, otherwise any_cast throws.
        m_trace.push_back(m_name + ".begin" +
                          (args.empty() ? "" : ":" + std::to_string(std::any_cast<int>(args[0]))));
        if (jumpTo >= 0) {
            const int target = jumpTo;
            // Cleared before the switch so that a later begin of this case doesn't jump again.
            jumpTo = -1;
            setCase(target);
            m_trace.push_back(m_name + ".begin-returned");
        }
    }
    void end() override { m_trace.push_back(m_name + ".end"); }
    void update() override { m_trace.push_back(m_name + ".update"); }
    int jumpTo = -1;

private:
    std::vector<std::string>& m_trace;
    std::string m_name;
};

class Machine : public Zelkor::StateMachine {
public:
    explicit Machine(std::vector<std::string>& trace) : m_trace(trace) {}
    void initialize(const Args& args) override {
        StateMachine::initialize(args);
        for (int type : {2, 5, 7}) {
            auto c = std::make_unique<TraceCase>(*this, m_trace, "s" + std::to_string(type));
            // The raw pointer is taken before the move hands ownership over. A second initialize()
            // puts new pointers in the map, so read them from there instead of keeping copies.
            cases[type] = c.get();
            addCase(type, std::move(c));
        }
        addCase(2, std::make_unique<TraceCase>(*this, m_trace, "dup"));
    }
    std::map<int, TraceCase*> cases;

private:
    std::vector<std::string>& m_trace;
};

class StateMachineTest : public testing_support::EngineTest {
protected:
    std::vector<std::string> calls;
    // Declared after calls, so the vector is built before the machine and destroyed after it; the
    // machine and its cases keep references to it.
    Machine machine{calls};
};

TEST_F(StateMachineTest, NewMachineIsIdle) {
    EXPECT_EQ(machine.curType(), -1);
    EXPECT_EQ(machine.oldType(), -1);
    machine.update();
    EXPECT_TRUE(calls.empty());
}

TEST_F(StateMachineTest, SwitchEndsThenBeginsAndRecordsNumbers) {
    machine.initialize({});
    EXPECT_TRUE(log().contains(LogType::Error, "Failed addCase(), 2 type is already exist"));
    machine.setCase(2, Args{11});
    machine.update();
    machine.setCase(5);
    EXPECT_EQ(machine.curType(), 5);
    EXPECT_EQ(machine.oldType(), 2);
    // Choosing the current number again is a full switch: s5 ends and begins, and the old number
    // becomes 5.
    machine.setCase(5);
    EXPECT_EQ(machine.oldType(), 5);
    EXPECT_EQ(calls, (std::vector<std::string>{"s2.begin:11", "s2.update", "s2.end", "s5.begin", "s5.end",
                                               "s5.begin"}));
}

TEST_F(StateMachineTest, UnknownOrNegativeNumberIsLogged) {
    machine.initialize({});
    machine.setCase(2);
    // The switch to an unknown number still ends s2 and moves 2 to the old number; the current
    // case is then null and update() calls nothing.
    machine.setCase(9);
    EXPECT_TRUE(log().contains(LogType::Error, "Failed setCase(), 9 type is not found"));
    EXPECT_EQ(machine.curType(), 9);
    EXPECT_EQ(machine.oldType(), 2);
    EXPECT_EQ(machine.curCase(), nullptr);
    machine.update();
    EXPECT_EQ(calls, (std::vector<std::string>{"s2.begin", "s2.end"}));
    machine.setCase(-1);
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed:"));
    EXPECT_TRUE(log().contains(LogType::Error, "Failed setCase(), -1 type is not found"));
}

TEST_F(StateMachineTest, SetCaseFromInsideBeginCompletesFirst) {
    machine.initialize({});
    machine.setCase(2);
    machine.cases[5]->jumpTo = 7;
    // s5.begin calls setCase(7) while it is still running. The inner switch ends s5 and begins s7
    // before control returns, so s5.begin-returned comes last.
    machine.setCase(5);
    EXPECT_EQ(machine.curType(), 7);
    EXPECT_EQ(machine.oldType(), 5);
    EXPECT_EQ(machine.curCase(), machine.cases[7]);
    EXPECT_EQ(calls, (std::vector<std::string>{"s2.begin", "s2.end", "s5.begin", "s5.end", "s7.begin",
                                               "s5.begin-returned"}));
    // initialize again: only the number goes back.
    machine.initialize({});
    EXPECT_EQ(machine.curType(), -1);
    EXPECT_EQ(machine.oldType(), 5);
}

}  // namespace
