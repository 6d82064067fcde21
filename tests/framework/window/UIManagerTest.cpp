/*
 * Exercises the window manager: opening windows from templates, the navigation stack, closing at
 * once or after a delay, the window queue and the message box. The fixture builds a tagged canvas,
 * points the shared manager at it and offers templates A, B and C. Opening puts a window on top of
 * the stack and by default hides the one below; closing takes it off and shows that one again.
 * Most checks compare three things: the stack's names, the names of the visible windows and the
 * window count. Destroyed objects linger until a frame is stepped.
 */
#include "framework/window/UIManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/DuplicateKey.h"
#include "framework/window/UIMessageBox.h"
#include "framework/window/UIWindowQueue.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScopedTemplate.h"

namespace {

using engine::LogType;
using engine::Ref;
using engine::SceneObject;
using engine::World;
using testing_support::ScopedTemplate;
using Zelkor::UIWindowCreateData;

// A concrete manager that opens Dispose and queue creation to the tests. Its single instance is
// shared by all callers of instance().
class Windows : public Zelkor::UIManager<Windows> {
public:
    using UIManager::Dispose;
    template <class Q>
    void makeQueue() {
        createWindowQueue<Q>();
    }
};

// Counts its initialisations; its block starts shown so that hiding it can be seen.
class TraceWindow : public Zelkor::UIWindow {
public:
    int initCount = 0;
    // Counts before handing on to the base, so a test can tell a reused window, whose count stays
    // at 1, from one initialised again.
    void initialize(Zelkor::UIWindowCreateDataPtr createData) override {
        ++initCount;
        UIWindow::initialize(createData);
    }
};

Ref<SceneObject> windowTemplate(const std::string& name) {
    Ref<SceneObject> o = World::createObject<engine::RectTransform>(name);
    Ref<TraceWindow> w = o->addComponent<TraceWindow>();
    w->m_block = World::createObject<engine::RectTransform>("Block", &o->transform());
    return o;
}

// The defaults hide the window below and reuse an open window of the same name; the flags switch
// either off.
std::shared_ptr<UIWindowCreateData> data(bool lastWindowDeactive = true, bool forceInstantiate = false) {
    auto d = std::make_shared<UIWindowCreateData>();
    d->lastWindowDeactive = lastWindowDeactive;
    d->forceInstantiate = forceInstantiate;
    return d;
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : " ") + n;
    return out;
}

class UIManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Ref<SceneObject> root = World::createObject<engine::RectTransform>("Canvas");
        root->addComponent<engine::Canvas>();
        // The tag has to be on the canvas before initialize, which is given the same string to
        // find it by.
        root->setTag("RootCanvas");
        canvas = root;
        Windows::instance()->initialize("RootCanvas");
    }
    static Ref<Windows> ui() { return Windows::instance(); }
    static Ref<TraceWindow> open(const std::string& file, std::shared_ptr<UIWindowCreateData> d = data()) {
        return ui()->openWindow<TraceWindow>("UI/Window/" + file, std::move(d));
    }
    // The stack reads from the newest entry, so opening A and then B gives "B A".
    static std::string stack() { return joined({ui()->navigation().begin(), ui()->navigation().end()}); }
    // Open windows in front, by name, in name order.
    std::string visible() const {
        // A closed window remains a child of the canvas until its destruction completes, so
        // pending ones are left out, as are children the manager does not know as windows.
        std::vector<std::string> out;
        for (SceneObject* child : canvas->children())
            if (child->activeSelf() && !child->isDestroyPending() && ui()->existWindow(child->name()))
                out.push_back(child->name());
        std::sort(out.begin(), out.end());
        return joined(out);
    }

    Ref<SceneObject> canvas;
    ScopedTemplate a{"UI/Window/A", [] { return windowTemplate("A"); }};
    ScopedTemplate b{"UI/Window/B", [] { return windowTemplate("B"); }};
    ScopedTemplate c{"UI/Window/C", [] { return windowTemplate("C"); }};
};

// One run of operations and the state it must end in. The stack may hold a name more than once,
// while windowCount counts the windows themselves.
struct StackCase {
    const char* name;
    // "open X", "keep X" (over a visible top), "force X", "always X" (never hidden), "close NAME"
    std::vector<std::string> ops;
    const char* stack;
    const char* visible;
    int windowCount;
};

TEST_F(UIManagerTest, NavigationStackFollowsOpensAndCloses) {
    // Reopening A over B adds a second entry for the same window, so the stack is "A B A" with two
    // windows. Closing A then drops only the top entry, and A survives because it is still listed
    // beneath B. Forced opens make numbered copies instead: after C_1 is closed the next copy is
    // C_3, although just one other copy is open, so a name in use is not handed out twice.
    const std::vector<StackCase> cases = {
        {"open over", {"open A", "open B"}, "B A", "B", 2},
        {"close to previous", {"open A", "open B", "close B"}, "A", "A", 1},
        {"keep the one below", {"open A", "keep B"}, "B A", "A B", 2},
        {"reopen an open one", {"open A", "open B", "open A"}, "A B A", "A", 2},
        {"close a repeated one", {"open A", "open B", "open A", "close A"}, "B A", "B", 2},
        {"close down to it", {"open A", "open B", "open A", "close A", "close B"}, "A", "A", 1},
        {"forced copies", {"open A", "force C", "force C"}, "C_2 C_1 A", "C_2", 3},
        {"forced after a close",
         {"open A", "force C", "force C", "close C_1", "force C"},
         "C_3 C_2 A",
         "C_3",
         3},
        {"close the last", {"open A", "close A"}, "", "", 0},
        {"always active stays shown", {"always A", "open B"}, "B A", "A B", 2},
    };
    for (const StackCase& k : cases) {
        SCOPED_TRACE(k.name);
        // The manager outlives each case, so it is emptied first, and the frame lets the destroyed
        // windows go. Copy numbers start again at 1 in the next case.
        ui()->Dispose();
        frames(1);
        for (const std::string& op : k.ops) {
            std::istringstream in(op);
            std::string verb, arg;
            in >> verb >> arg;
            if (verb == "close") {
                // Takes the window's own name, such as C_1, where the other verbs take a template
                // name.
                ui()->getWindow<TraceWindow>(arg)->onClose();
                continue;
            }
            auto d = verb == "keep" ? data(false) : verb == "force" ? data(true, true) : data();
            d->isAlwaysActive = verb == "always";
            ASSERT_TRUE(open(arg, d)) << op;
        }
        EXPECT_EQ(stack(), k.stack);
        EXPECT_EQ(visible(), k.visible);
        EXPECT_EQ(ui()->windowCount(), k.windowCount);
    }
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(UIManagerTest, NewWindowIsPlacedFullScreenUnderTheCanvasAndInitialisedOnce) {
    Ref<TraceWindow> first = open("A");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->sceneObject().name(), "A");
    EXPECT_EQ(first->sceneObject().parent(), canvas.get());
    auto* rect = dynamic_cast<engine::RectTransform*>(&first->transform());
    EXPECT_EQ(rect->anchorMax(), engine::Vector2(1, 1));
    // The block was active in the template, so finding it inactive shows that opening the window
    // hid it.
    EXPECT_FALSE(first->m_block->activeSelf());
    open("B");
    Ref<TraceWindow> again = open("A");
    EXPECT_EQ(again, first);
    EXPECT_EQ(first->initCount, 1);
    EXPECT_EQ(ui()->getLastWindow<TraceWindow>(), first);
    // A window named A exists, but asking for it as another type gives an empty reference.
    EXPECT_FALSE(ui()->getWindow<Zelkor::UIMessageBox>("A"));
}

TEST_F(UIManagerTest, LastCallbackRunsAfterTheWindowBelowIsShown) {
    Ref<TraceWindow> first = open("A");
    Ref<TraceWindow> second = open("B");
    bool shownAtCallback = false;
    // A zero delay closes inside the call. The callback already sees A active, while B's object is
    // only marked for destruction and its reference empties after the next frame.
    second->onClose([&] { shownAtCallback = first->sceneObject().activeSelf(); }, 0.0f);
    EXPECT_TRUE(shownAtCallback);
    EXPECT_TRUE(second->sceneObject().isDestroyPending());
    frames(1);
    EXPECT_FALSE(second);
}

TEST_F(UIManagerTest, DelayedCloseHappensOnceAfterTheFirstRequestOnScaledTime) {
    Ref<TraceWindow> w = open("A");
    int callbacks = 0;
    w->onClose([&] { ++callbacks; }, 0.5f);
    frames(15);
    // Comes during the running delay and must be ignored: it neither restarts the wait nor swaps
    // the callback, which would add 100.
    w->onClose([&] { callbacks += 100; }, 0.5f);
    // Scaled time stands still, so these sixty frames do not count towards the delay.
    engine::Time::setTimeScale(0.0f);
    frames(60);
    EXPECT_TRUE(ui()->existWindow("A"));
    engine::Time::setTimeScale(1.0f);
    // With the first 15 this makes 29 frames, about 0.483 s and just short of 0.5; two more take
    // it past.
    frames(14);
    EXPECT_TRUE(ui()->existWindow("A"));
    frames(2);
    EXPECT_FALSE(ui()->existWindow("A"));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(UIManagerTest, WindowWithAPendingDelayedCloseClosesAtOnceWhenHidden) {
    Ref<TraceWindow> first = open("A");
    bool delayedCallback = false;
    first->onClose([&] { delayedCallback = true; }, 0.5f);
    // Opening B would hide A while its close is still waiting. A is closed on the spot instead,
    // leaves the stack, and its delayed callback is dropped.
    Ref<TraceWindow> second = open("B");
    ASSERT_TRUE(second);
    EXPECT_FALSE(ui()->existWindow("A"));
    EXPECT_EQ(stack(), "B");
    frames(60);
    EXPECT_FALSE(delayedCallback);
    EXPECT_TRUE(second->sceneObject().activeSelf());
}

TEST_F(UIManagerTest, ClosingWithAnEmptyStackWarnsAndSkipsTheCallback) {
    bool called = false;
    ui()->closeLastWindow("", [&] { called = true; });
    EXPECT_TRUE(log().contains(LogType::Warning, "Failed removeNavigation(), navigation count is zero"));
    EXPECT_FALSE(called);
}

TEST_F(UIManagerTest, MissingTemplateLeavesTheStackAsItWas) {
    open("A");
    // The failure must be found before the stack or the window below is touched, or A would end up
    // hidden with nothing above it.
    EXPECT_FALSE(open("Missing"));
    EXPECT_TRUE(log().contains(LogType::Error, "Failed loadObject(), UI/Window/Missing is not found"));
    EXPECT_TRUE(log().contains(LogType::Error, "Failed openWindow, UI/Window/Missing is not found"));
    EXPECT_EQ(stack(), "A");
    EXPECT_EQ(visible(), "A");
}

TEST_F(UIManagerTest, TemplateWithoutTheWindowTypeGivesNothing) {
    ScopedTemplate plain{"UI/Window/Plain",
                         [] { return World::createObject<engine::RectTransform>("Plain"); }};
    open("A");
    EXPECT_FALSE(open("Plain"));
    EXPECT_EQ(stack(), "A");
    // Only A is counted: the object that lacked the requested component leaves no entry behind.
    EXPECT_EQ(ui()->windowCount(), 1);
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(UIManagerTest, TemplatesAreCachedForTheRunAndNullCreateDataIsAccepted) {
    {
        ScopedTemplate once{"UI/Window/Once", [] { return windowTemplate("Once"); }};
        ASSERT_TRUE(ui()->openWindow<TraceWindow>("UI/Window/Once", nullptr));
    }
    ui()->getLastWindow<TraceWindow>()->onClose();  // the manager's callback was set
    EXPECT_EQ(ui()->windowCount(), 0);
    // The template's scope has ended, so this open can succeed only from the copy kept by the
    // first one.
    EXPECT_TRUE(ui()->openWindow<TraceWindow>("UI/Window/Once", nullptr));
}

TEST_F(UIManagerTest, DisposeDestroysEveryWindowAndEmptiesTheStack) {
    Ref<TraceWindow> first = open("A");
    Ref<TraceWindow> second = open("B");
    ui()->Dispose();
    EXPECT_EQ(ui()->windowCount(), 0);
    EXPECT_EQ(stack(), "");
    frames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    // After Dispose the old names are unknown, and a refresh by name ends in a logged error.
    ui()->refreshWindow("A");
    EXPECT_TRUE(log().contains(LogType::Error, "Failed refreshWindow, A is not found"));
}

// Opens window "Q<id>" from the C template's path family.
class TestQueue : public Zelkor::UIWindowQueue {
protected:
    void openWindow(const QueueData& q) override {
        Windows::instance()->openWindow<TraceWindow>("UI/Window/Q" + std::to_string(q.resourceId),
                                                     q.createData);
    }
    // Must build the same name as openWindow does, or the queue would ask about a window that it
    // did not open.
    bool existWindow(int32_t resourceId) override {
        return Windows::instance()->existWindow("Q" + std::to_string(resourceId));
    }
};

TEST_F(UIManagerTest, QueuedWindowsOpenOneAtATime) {
    ScopedTemplate q1{"UI/Window/Q1", [] { return windowTemplate("Q1"); }};
    ScopedTemplate q2{"UI/Window/Q2", [] { return windowTemplate("Q2"); }};
    // The queue has to exist before anything is enqueued. The first entry then opens inside its
    // own enqueue call, with no frame needed.
    ui()->makeQueue<TestQueue>();
    ui()->enqueueWindow(1, data());
    ui()->enqueueWindow(2, data());
    EXPECT_EQ(stack(), "Q1");
    // A third of a second is well over the time the queue takes to move on, so it is the open Q1
    // that holds Q2 back.
    frames(20);
    EXPECT_EQ(stack(), "Q1");
    ui()->getWindow<TraceWindow>("Q1")->onClose();
    frames(7);  // within 0.1 s
    EXPECT_EQ(stack(), "Q2");
    ui()->getWindow<TraceWindow>("Q2")->onClose();
    frames(7);
    EXPECT_EQ(ui()->windowQueue()->count(), 0u);
    ui()->enqueueWindow(0, data());
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: Invalid resourceId 0"));
}

Ref<SceneObject> messageBoxTemplate() {
    Ref<SceneObject> o = World::createObject<engine::RectTransform>("Box");
    Ref<Zelkor::UIMessageBox> box = o->addComponent<Zelkor::UIMessageBox>();
    auto child = [&](const char* name) {
        return World::createObject<engine::RectTransform>(name, &o->transform());
    };
    box->m_bg = child("Bg");
    box->m_okCenter = child("OkCenter");
    box->m_ok = child("Ok");
    box->m_cancel = child("Cancel");
    box->m_title = child("Title")->addComponent<engine::Text>();
    box->m_body = child("Body")->addComponent<engine::Text>();
    // The listeners hold the template's own box, yet the cancel click below is made on the opened
    // window and must act on that window's box.
    Ref<Zelkor::UIMessageBox> ref = box;
    box->m_okCenter->addComponent<engine::Button>()->onClick().addAuthoredListener([ref] { ref->onOk(); });
    box->m_ok->addComponent<engine::Button>()->onClick().addAuthoredListener([ref] { ref->onOk(); });
    box->m_cancel->addComponent<engine::Button>()->onClick().addAuthoredListener([ref] { ref->onCancel(); });
    return o;
}

TEST_F(UIManagerTest, MessageBoxShowsItsButtonsAndClosesBeforeItsCallback) {
    ScopedTemplate box{"UI/Window/UIMessageBox", messageBoxTemplate};
    open("A");
    auto d = std::make_shared<Zelkor::UIMessageBoxCreateData>();
    d->type = Zelkor::UIMessageBox::eType::OkCancel;
    d->title = "Title";
    d->body = "Body";
    bool closedFirst = false;
    // Looks the box up from within the callback, which proves that the window has left the manager
    // by then.
    d->cancelCallback = [&] { closedFirst = !ui()->existWindow("UIMessageBox"); };
    Ref<Zelkor::UIMessageBox> m = ui()->openWindow<Zelkor::UIMessageBox>("UI/Window/UIMessageBox", d);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->m_ok->activeSelf());
    EXPECT_TRUE(m->m_cancel->activeSelf());
    EXPECT_FALSE(m->m_okCenter->activeSelf());
    EXPECT_EQ(m->m_title->text(), "Title");
    EXPECT_EQ(m->m_body->text(), "Body");
    // Goes through the button's event and not straight to onCancel, so the wiring is tested too.
    m->m_cancel->getComponent<engine::Button>()->onClick().invoke();
    EXPECT_TRUE(closedFirst);
    EXPECT_EQ(stack(), "A");

    // Create data of the base type is reported but does not stop the opening: the box falls back
    // to the single centre button.
    Ref<Zelkor::UIMessageBox> plain =
        ui()->openWindow<Zelkor::UIMessageBox>("UI/Window/UIMessageBox", data());
    EXPECT_TRUE(log().contains(LogType::Error, "createData is not UIMessageBoxCreateData"));
    EXPECT_TRUE(plain->m_okCenter->activeSelf());
    EXPECT_FALSE(plain->m_ok->activeSelf());
}

}  // namespace
