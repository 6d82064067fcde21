/*
 * Drives the loading container through its steps and checks the frame on which each thing happens.
 * The test doubles append entries to a shared trace: a panel subclass writes show, progress and
 * hide, a container subclass supplies that panel, and a slow item reports from a coroutine on a
 * separate host. Entries carry the frame number, so comparing with an expected trace pins both
 * order and timing. A typical test adds items, calls start, advances frames and then compares.
 */
#include "framework/loading/LoadingContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/routine/Wait.h"
#include "engine/ui/RectTransform.h"
#include "framework/loading/LoadingItemAction.h"
#include "framework/loading/UILoading.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LogType;
using engine::Ref;
using engine::SceneObject;
using engine::World;
using testing_support::Trace;

// The frame is read when this is called, so the text has to be built at the moment of the event;
// "show" in frame 0 becomes "show@0".
std::string at(const std::string& label) { return label + "@" + std::to_string(engine::Time::frameCount()); }

// Records progress reports and the show and hide steps with their frame numbers.
class TracePanel : public Zelkor::UILoading {
public:
    explicit TracePanel(Trace& trace) : m_trace(trace) {}

protected:
    void setProgress(float progress) override {
        // std::to_string prints a float with six decimals, which is why 0.5 appears in the
        // expected traces as "progress 0.500000". The report is only recorded, not passed on to
        // the base class.
        m_trace.push_back(at("progress " + std::to_string(progress)));
    }
    engine::Routine coShow() override {
        // Written before the base coroutine is awaited, so the entry marks the frame in which
        // showing begins, not the one in which it ends.
        m_trace.push_back(at("show"));
        co_await UILoading::coShow();
    }
    engine::Routine coHide() override {
        m_trace.push_back(at("hide"));
        co_await UILoading::coHide();
    }

private:
    Trace& m_trace;
};

class PanelContainer : public Zelkor::LoadingContainer {
public:
    explicit PanelContainer(Trace& trace) : m_trace(trace) {}
    // Empty until start() has made the container load its panel. Tests copy it to a local
    // afterwards to observe whether the component is later destroyed.
    Ref<TracePanel> panel;

protected:
    Ref<Zelkor::UILoading> loadLoadingUI() override {
        // Created without a parent; the tests rely on this to see whether the container itself
        // moves the panel under the canvas.
        Ref<SceneObject> o = World::createObject<engine::RectTransform>("LoadingPanel");
        panel = o->addComponent<TracePanel>(m_trace);
        return panel;
    }

private:
    Trace& m_trace;
};

// A step that reports 0.5 at once and 1 a given number of frames later, from its own host.
class SlowItem : public Zelkor::LoadingItem {
public:
    SlowItem(Ref<engine::Behaviour> host, int frames) : m_host(host), m_frames(frames) {}
    void run(ProgressCallback callback) override {
        // This report is made synchronously inside run(), before the coroutine starts. The
        // callback is moved away on the next line and must not be used in this method after that.
        callback(0.5f);
        m_host->startRoutine(coFinish(m_frames, std::move(callback)));
    }

private:
    // Static and taking its arguments by value, so the coroutine frame holds its own callback and
    // count and does not depend on the item staying alive across frames.
    static engine::Routine coFinish(int frames, ProgressCallback callback) {
        for (int i = 0; i < frames; ++i) co_await engine::nextFrame();
        callback(1.0f);
        callback(1.0f);  // a late report still reaches the panel
    }
    Ref<engine::Behaviour> m_host;
    int m_frames;
};

class Host : public engine::Behaviour {};

class LoadingContainerTest : public testing_support::EngineTest {
protected:
    Zelkor::LoadingItemPtr action(const std::string& label) {
        // The label gets its frame number when the action runs, not when it is created. The lambda
        // captures the fixture, so it must not run after the test ends.
        return std::make_shared<Zelkor::LoadingItemAction>([this, label] { trace.push_back(at(label)); });
    }
};

TEST_F(LoadingContainerTest, WithoutPanelEveryStepRunsInOrderInsideStart) {
    auto container = std::make_shared<Zelkor::LoadingContainer>();
    container->add(action("a"));
    container->add(action("b"));
    container->start();
    // No frame is advanced between start() and this read, so matching numbers prove that both
    // steps ran inside the start() call.
    const std::string f = std::to_string(engine::Time::frameCount());
    EXPECT_EQ(trace, (Trace{"a@" + f, "b@" + f}));
}

TEST_F(LoadingContainerTest, EmptyContainerShowsHidesAndDestroysThePanel) {
    auto container = std::make_shared<PanelContainer>(trace);
    container->start();
    Ref<TracePanel> panel = container->panel;
    frames(3);
    // Showing begins within start() in frame 0 and hiding one frame later. With no items there is
    // no progress entry between them.
    EXPECT_EQ(trace, (Trace{"show@0", "hide@1"}));
    EXPECT_FALSE(panel);
}

TEST_F(LoadingContainerTest, StepsRunOneAfterAnotherAndAnInstantStepLetsTheNextStartAtOnce) {
    Ref<SceneObject> canvas = makeObject("LoadingCanvas");
    // The container finds the canvas by this tag and parents the panel to it. Without the tag the
    // panel would stay at the root and an error would be logged.
    canvas->setTag("LoadingCanvas");
    Ref<Host> host = makeObject("host")->addComponent<Host>();
    auto container = std::make_shared<PanelContainer>(trace);
    container->add(action("a"));
    container->add(std::make_shared<SlowItem>(host, 2));
    container->start();
    Ref<TracePanel> panel = container->panel;
    EXPECT_EQ(panel->sceneObject().parent(), canvas.get());
    frames(1);
    // Added while the panel runs: still run.
    container->add(action("c"));
    frames(6);
    // Step a completes at once in frame 1, so the slow item starts in that same frame and reports
    // 0.5. Its two-frame wait puts both final reports in frame 3. Step c follows in frame 4 and,
    // being last and instant, lets the hide begin in frame 4 too.
    EXPECT_EQ(trace,
              (Trace{"show@0", "a@1", "progress 1.000000@1", "progress 0.500000@1", "progress 1.000000@3",
                     "progress 1.000000@3", "c@4", "progress 1.000000@4", "hide@4"}));
    EXPECT_FALSE(panel);
    EXPECT_FALSE(log().contains(LogType::Error, "LoadingCanvas"));
}

TEST_F(LoadingContainerTest, MissingCanvasIsReportedAndThePanelRunsWhereItIs) {
    auto container = std::make_shared<PanelContainer>(trace);
    container->add(action("a"));
    container->start();
    EXPECT_TRUE(log().contains(
        LogType::Error, "LoadingCanvas 태그를 가진 Canvas(DontDestroyObject를 가진)를 찾을 수 없습니다."));
    EXPECT_EQ(container->panel->sceneObject().parent(), nullptr);
    frames(3);
    // Entry 0 is the show, so entry 1 is the first step: a missing canvas does not stop or delay
    // the run.
    EXPECT_EQ(trace.at(1), "a@1");
}

TEST_F(LoadingContainerTest, NullStepsAndCallbacksAreLoggedNotRun) {
    auto container = std::make_shared<PanelContainer>(trace);
    container->add(nullptr);
    container->add(std::make_shared<Zelkor::LoadingItemAction>(nullptr));
    // Both errors are expected before start(), so bad input is reported while the queue is being
    // filled rather than when it runs.
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: item is null"));
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: runCallback is null"));
    container->start();
    Ref<TracePanel> panel = container->panel;
    frames(4);
    // The action without a callback is still queued, and it reports a second time when its turn
    // comes.
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: m_runCallback is null"));
    EXPECT_FALSE(panel);  // neither step holds the panel up
    // An index outside the list is logged and the call returns without throwing, even with a null
    // callback beside it.
    container->run(-1, nullptr);
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: Invalid item index -1"));
    EXPECT_TRUE(exceptions().empty());
}

}  // namespace
