// The five dialog messages: each opens the dialog of its type with its text, answers, blur and
// below-window flags, and nothing when there is no window manager.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "game/services/messages/MsgMessageWindow.h"
#include "game/services/messages/MsgOKMessageWindow.h"
#include "game/services/messages/MsgToastMessageWindow.h"
#include "game/services/messages/MsgUpdateMessageWindow.h"
#include "game/services/messages/MsgYesNoMessageWindow.h"
#include "game/windows/base/UIMessageWindow.h"
#include "tests/game/windows/base/WindowTestScene.h"

namespace tidewake {
namespace {

class DialogMessagesTest : public shell_test::WindowTestScene {
protected:
    // Makes a callback that writes its name to trace, so a test can tell which answer ran and how
    // often. It holds this, so it may only run while the fixture lives.
    std::function<void()> answer(const std::string& name) {
        return [this, name] { trace.push_back(name); };
    }
};

TEST_F(DialogMessagesTest, EachMessageOpensItsDialogWithItsAnswersAndFlags) {
    using Type = UIMessageWindow::eType;
    struct Case {
        const char* name;
        std::function<void()> post;
        std::string_view path;
        Type type;
        // The button clicked once the dialog shows (nullptr: let a toast close by itself).
        engine::Ref<engine::Button> UIMessageWindow::*button;
        const char* expected;
    };
    // After the text and the answers, each message takes the blur flag, lastWindowDeactive, the
    // priority and the delay. All cases ask for blur and for the window below to stay.
    const Case cases[] = {
        {"Ok",
         [&] { GameMsgManager::post<MsgOKMessageWindow>("Signed in", answer("yes"), answer("close"), true, false, 0, 0.0f); },
         eWindow::MessageWindow, Type::Ok, &UIMessageWindow::m_btnOk, "yes"},
        {"YesNo",
         [&] {
             GameMsgManager::post<MsgYesNoMessageWindow>("Signed in", answer("yes"), answer("no"), answer("close"), true,
                                                         false, 0, 0.0f);
         },
         eWindow::MessageWindow, Type::YesNo, &UIMessageWindow::m_btnNo, "no"},
        {"plain",
         [&] { GameMsgManager::post<MsgMessageWindow>("Signed in", answer("close"), true, false, 0, 0.0f); },
         eWindow::MessageWindow, Type::None, &UIMessageWindow::m_btnClose, "close"},
        {"Toast",
         [&] { GameMsgManager::post<MsgToastMessageWindow>("Signed in", 0.5f, answer("close"), true, false, 0, 0.0f); },
         eWindow::MessageWindow, Type::Toast, nullptr, "close"},
        {"update",
         [&] {
             GameMsgManager::post<MsgUpdateMessageWindow>("Signed in", answer("yes"), answer("no"), answer("close"), true,
                                                          false, 0, 0.0f);
         },
         eWindow::UpdateMessageWindow, Type::YesNo, &UIMessageWindow::m_btnYes, "yes"},
    };
    // Supplies the plain window that lies below each dialog. It has to stay registered for the
    // whole loop, since each case opens that window again.
    testing_support::ScopedTemplate plain("UI/Window/UITestWindow/UITestWindow",
                                          [] { return shell_test::gameWindowTemplate("UITestWindow"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        // Cleared before the lower window opens, so the single "blur on" expected below covers
        // both windows of this case.
        posted.clear();
        engine::Ref<UIGameWindow> below = ui().tryOpenWindow<UIGameWindow>(plain.path(), data());
        ASSERT_TRUE(below);
        c.post();
        engine::Ref<UIMessageWindow> w = window<UIMessageWindow>(c.path);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->m_desc->text(), "Signed in");
        // Each of these buttons belongs to one type, so a toast shows none of the three.
        EXPECT_EQ(w->m_btnOk->sceneObject().activeSelf(), c.type == Type::Ok);
        EXPECT_EQ(w->m_btnYes->sceneObject().activeSelf(), c.type == Type::YesNo);
        EXPECT_EQ(w->m_btnClose->sceneObject().activeSelf(), c.type == Type::None);
        EXPECT_TRUE(w->useBlur());
        EXPECT_EQ(std::count(posted.begin(), posted.end(), "blur on"), 1);
        EXPECT_TRUE(below->sceneObject().activeSelf()) << "lastWindowDeactive false keeps the window below shown";
        frames(30);
        if (c.button) {
            // The member pointer picks the button's Ref out of this window, and the outer star
            // gives the button itself.
            ASSERT_TRUE(uiInput().click(*((*w).*(c.button))));
        }
        frames(60);
        // The trace must hold exactly one name: a click on yes runs the yes answer and does not
        // run the close answer as well.
        EXPECT_EQ(trace, (testing_support::Trace{c.expected}));
        below->onCloseImmediate();
        frames(60);
        // A window left open would carry over into the next case, so the test stops here if one
        // remains.
        ASSERT_EQ(ui().windowCount(), 0);
    }
}

TEST_F(DialogMessagesTest, TheUpdateOfferIgnoresATapOutsideAndOtherDialogsDoNot) {
    GameMsgManager::post<MsgUpdateMessageWindow>("New version", answer("yes"), answer("no"), answer("close"), false,
                                                 true, 0, 0.0f);
    frames(30);
    // A point near the corner of the screen, outside the dialog.
    uiInput().tap({5.0f, 5.0f});
    frames(60);
    EXPECT_EQ(ui().windowCount(), 1);
    EXPECT_TRUE(trace.empty());
    // The tap left this dialog open, so it is closed by hand. The trace expected at the end holds
    // a single "close", so this call and the later tap may not both add one.
    window<UIMessageWindow>(eWindow::UpdateMessageWindow)->onCloseImmediate();
    frames(2);
    GameMsgManager::post<MsgYesNoMessageWindow>("Quit?", answer("yes"), answer("no"), answer("close"), false, true, 0,
                                                0.0f);
    frames(30);
    uiInput().tap({5.0f, 5.0f});
    frames(60);
    EXPECT_EQ(ui().windowCount(), 0);
    // A tap outside the yes/no dialog counts as closing it: the close answer runs, and neither yes
    // nor no does.
    EXPECT_EQ(trace, (testing_support::Trace{"close"}));
}

TEST_F(DialogMessagesTest, ADialogMessageKeepsThePriorityAndDelayItIsGiven) {
    // The message is only built and never posted, so no window is involved. Null answers are
    // accepted here.
    const MsgOKMessageWindow message("Signed in", nullptr, nullptr, false, true, 3, 0.25f);
    EXPECT_EQ(message.priority, 3);
    EXPECT_FLOAT_EQ(message.delay, 0.25f);
}

}  // namespace
}  // namespace tidewake
