/*
 * Checks how messages are joined to the functions that do their work. Building a message is what
 * runs its work, so the first test only constructs objects and then looks at what the work
 * recorded, taking one message type through the unjoined, joined and cleared states. The joined
 * function belongs to the message type and not to an object, so it stays in place until the next
 * join. The second test joins nothing itself and asks each slot in its list whether a function is
 * already there.
 */
#include "game/services/messages/MsgWork.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/message/Msg.h"
#include "game/services/messages/MsgChangeBoat.h"
#include "game/services/messages/MsgChangeCrew.h"
#include "game/services/messages/MsgLoadScenePlayToAquarium.h"
#include "game/services/messages/MsgMessageWindow.h"
#include "game/services/messages/MsgOKMessageWindow.h"
#include "game/services/messages/MsgOpenReserveWindow.h"
#include "game/services/messages/MsgPopDisappearEffect.h"
#include "game/services/messages/MsgRefreshBaitColor.h"
#include "game/services/messages/MsgRefreshMoveEndAreaTrigger.h"
#include "game/services/messages/MsgResetHookEffect.h"
#include "game/services/messages/MsgRespawnHangedFish.h"
#include "game/services/messages/MsgSetActiveBlur.h"
#include "game/services/messages/MsgSetActiveHookEffect.h"
#include "game/services/messages/MsgSetCameraState.h"
#include "game/services/messages/MsgSetFishingState.h"
#include "game/services/messages/MsgSetPlayState.h"
#include "game/services/messages/MsgToastMessageWindow.h"
#include "game/services/messages/MsgUIPopDontMoveTriggerTextEffect.h"
#include "game/services/messages/MsgUIPopTriggerTextEffect.h"
#include "game/services/messages/MsgUIRefreshAquariumFish.h"
#include "game/services/messages/MsgUIRefreshBoat.h"
#include "game/services/messages/MsgUIRefreshBookMarker.h"
#include "game/services/messages/MsgUIRefreshCanAcquiresMarker.h"
#include "game/services/messages/MsgUIRefreshCarry.h"
#include "game/services/messages/MsgUIRefreshCrew.h"
#include "game/services/messages/MsgUIRefreshEquippedOptionItem.h"
#include "game/services/messages/MsgUIRefreshFishnetMarker.h"
#include "game/services/messages/MsgUIRefreshMap.h"
#include "game/services/messages/MsgUIRefreshOptionItem.h"
#include "game/services/messages/MsgUIRefreshOptionItems.h"
#include "game/services/messages/MsgUIRefreshQuestMini.h"
#include "game/services/messages/MsgUIRefreshUpgradeLevel.h"
#include "game/services/messages/MsgUIRemoveAllCarryFish.h"
#include "game/services/messages/MsgUISetActiveByFishingPanel.h"
#include "game/services/messages/MsgUISetActiveByMovePanel.h"
#include "game/services/messages/MsgUISetActiveMainPanel.h"
#include "game/services/messages/MsgUIShowAreaTitleByPortAreaTrigger.h"
#include "game/services/messages/MsgUpdateMessageWindow.h"
#include "game/services/messages/MsgYesNoMessageWindow.h"

namespace tidewake {
namespace {

// A message of this test alone, so no real slot is touched.
class MsgProbe : public Zelkor::Msg {
public:
    using Work = MsgWork<MsgProbe, int32_t, std::function<void()>>;

    // The base is built first, so priority and delay hold 3 and 0.5 before the work runs. The work
    // is handed id and done but not the message, so it has no way to read those two fields. done
    // is moved on, so nothing after this call may rely on it still holding the callback.
    MsgProbe(int32_t id, std::function<void()> done) : Msg(3, 0.5f) { Work::run(id, std::move(done)); }
};

// A plain function has no object to record into, so probeWork leaves the id here for the test to
// read. The test sets it back to 0 first, which keeps a value from an earlier run in the same
// process from passing for a call.
int32_t g_seenId = 0;

// The parameters match the type list of MsgProbe::Work, which is what lets the address of this
// function be given to join.
void probeWork(int32_t id, std::function<void()> done) {
    g_seenId = id;
    // Calling an empty std::function throws std::bad_function_call, so a message built without a
    // callback must get past here untouched.
    if (done) done();
}

TEST(MsgWorkTest, AnUnjoinedWorkDoesNothingAndAJoinedOneGetsTheConstructorsArguments) {
    // The three messages below share one slot, so their order matters: unjoined first, then
    // joined, then cleared.
    g_seenId = 0;
    int32_t calls = 0;
    // No function is joined yet, so the id 7 goes nowhere and the callback is dropped uncalled,
    // leaving both records at 0.
    MsgProbe alone(7, [&calls] { ++calls; });
    EXPECT_EQ(g_seenId, 0);
    EXPECT_EQ(calls, 0);
    // The message itself is complete even though no work ran: the base constructor does not depend
    // on the slot.
    EXPECT_EQ(alone.priority, 3);

    // From here on a MsgProbe runs probeWork inside its own constructor, until the slot is changed
    // again.
    MsgProbe::Work::join(&probeWork);
    MsgProbe joined(7, [&calls] { ++calls; });
    // The work ran while the object was being built, so the result can be read at once, with no
    // frame or dispatch in between.
    EXPECT_EQ(g_seenId, 7);
    EXPECT_EQ(calls, 1);  // the moved callback reached the work whole
    EXPECT_EQ(joined.delay, 0.5f);

    // Joining null empties the slot. It also leaves the type as the test found it, so a repeated
    // run in the same process starts unjoined again.
    MsgProbe::Work::join(nullptr);
    // The id is 9 and not 7 so that a work still joined would show: g_seenId would turn to 9 and
    // calls to 2.
    MsgProbe cleared(9, [&calls] { ++calls; });
    EXPECT_EQ(g_seenId, 7);
    EXPECT_EQ(calls, 1);
}

// Every message's work is joined by the time the game runs: a work whose file were left out of
// the link would leave its message silently doing nothing.
TEST(MsgWorkTest, EveryGameMessageHasItsWorkJoinedAtStartUp) {
    // The list is written by hand, so a new message is checked only once it has an entry here.
    // MsgUIRefreshOptionItems has two slots, Work and TypeWork, and each needs its own entry. The
    // values are read while the list is built, before any of them is checked.
    const std::vector<std::pair<std::string, bool>> slots = {
        {"MsgChangeBoat::Work", MsgChangeBoat::Work::joined()},
        {"MsgChangeCrew::Work", MsgChangeCrew::Work::joined()},
        {"MsgLoadScenePlayToAquarium::Work", MsgLoadScenePlayToAquarium::Work::joined()},
        {"MsgMessageWindow::Work", MsgMessageWindow::Work::joined()},
        {"MsgOKMessageWindow::Work", MsgOKMessageWindow::Work::joined()},
        {"MsgOpenReserveWindow::Work", MsgOpenReserveWindow::Work::joined()},
        {"MsgPopDisappearEffect::Work", MsgPopDisappearEffect::Work::joined()},
        {"MsgRefreshBaitColor::Work", MsgRefreshBaitColor::Work::joined()},
        {"MsgRefreshMoveEndAreaTrigger::Work", MsgRefreshMoveEndAreaTrigger::Work::joined()},
        {"MsgResetHookEffect::Work", MsgResetHookEffect::Work::joined()},
        {"MsgRespawnHangedFish::Work", MsgRespawnHangedFish::Work::joined()},
        {"MsgSetActiveBlur::Work", MsgSetActiveBlur::Work::joined()},
        {"MsgSetActiveHookEffect::Work", MsgSetActiveHookEffect::Work::joined()},
        {"MsgSetCameraState::Work", MsgSetCameraState::Work::joined()},
        {"MsgSetFishingState::Work", MsgSetFishingState::Work::joined()},
        {"MsgSetPlayState::Work", MsgSetPlayState::Work::joined()},
        {"MsgToastMessageWindow::Work", MsgToastMessageWindow::Work::joined()},
        {"MsgUIPopDontMoveTriggerTextEffect::Work", MsgUIPopDontMoveTriggerTextEffect::Work::joined()},
        {"MsgUIPopTriggerTextEffect::Work", MsgUIPopTriggerTextEffect::Work::joined()},
        {"MsgUIRefreshAquariumFish::Work", MsgUIRefreshAquariumFish::Work::joined()},
        {"MsgUIRefreshBoat::Work", MsgUIRefreshBoat::Work::joined()},
        {"MsgUIRefreshBookMarker::Work", MsgUIRefreshBookMarker::Work::joined()},
        {"MsgUIRefreshCanAcquiresMarker::Work", MsgUIRefreshCanAcquiresMarker::Work::joined()},
        {"MsgUIRefreshCarry::Work", MsgUIRefreshCarry::Work::joined()},
        {"MsgUIRefreshCrew::Work", MsgUIRefreshCrew::Work::joined()},
        {"MsgUIRefreshEquippedOptionItem::Work", MsgUIRefreshEquippedOptionItem::Work::joined()},
        {"MsgUIRefreshFishnetMarker::Work", MsgUIRefreshFishnetMarker::Work::joined()},
        {"MsgUIRefreshMap::Work", MsgUIRefreshMap::Work::joined()},
        {"MsgUIRefreshOptionItem::Work", MsgUIRefreshOptionItem::Work::joined()},
        {"MsgUIRefreshOptionItems::Work", MsgUIRefreshOptionItems::Work::joined()},
        {"MsgUIRefreshOptionItems::TypeWork", MsgUIRefreshOptionItems::TypeWork::joined()},
        {"MsgUIRefreshQuestMini::Work", MsgUIRefreshQuestMini::Work::joined()},
        {"MsgUIRefreshUpgradeLevel::Work", MsgUIRefreshUpgradeLevel::Work::joined()},
        {"MsgUIRemoveAllCarryFish::Work", MsgUIRemoveAllCarryFish::Work::joined()},
        {"MsgUISetActiveByFishingPanel::Work", MsgUISetActiveByFishingPanel::Work::joined()},
        {"MsgUISetActiveByMovePanel::Work", MsgUISetActiveByMovePanel::Work::joined()},
        {"MsgUISetActiveMainPanel::Work", MsgUISetActiveMainPanel::Work::joined()},
        {"MsgUIShowAreaTitleByPortAreaTrigger::Work", MsgUIShowAreaTitleByPortAreaTrigger::Work::joined()},
        {"MsgUpdateMessageWindow::Work", MsgUpdateMessageWindow::Work::joined()},
        {"MsgYesNoMessageWindow::Work", MsgYesNoMessageWindow::Work::joined()},
    };
    // EXPECT and not ASSERT, so one run names all the unjoined slots instead of stopping at the
    // first.
    for (const auto& [name, joined] : slots) EXPECT_TRUE(joined) << name;
}

}  // namespace
}  // namespace tidewake
