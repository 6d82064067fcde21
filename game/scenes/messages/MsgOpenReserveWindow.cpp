/*
 * Opens the daily reserve window in the form that fits the user's progress, but only when no
 * window is open and no scene is loading.
 */
#include "game/services/messages/MsgOpenReserveWindow.h"

#include "game/player/user/User.h"
#include "game/services/scene/GameSceneManager.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/reserve/UIDailyReserveWindow.h"

namespace tidewake {

namespace {

void work() {
    engine::Ref<GameUIManager> ui = GameUIManager::instance();
    if (!ui || ui->windowCount() > 0) return;
    if (engine::Ref<GameSceneManager> scenes = GameSceneManager::instance(); scenes && scenes->isLoading()) return;
    const UserDailyReserve& daily = User::instance().userDailyReserve();
    using Type = UIDailyReserveWindow::eReserveType;
    Type type;
    // An empty end time means nothing is reserved yet: table id 1 with its reward not taken gives
    // AcquireFirst, id 1 with it taken or id 2 gives Reserve, id 0 opens nothing.
    if (daily.reserveEndTime().empty()) {
        if (daily.curTableId() <= 0) return;
        type = daily.curTableId() == 1 && !daily.isGetReward() ? Type::AcquireFirst : Type::Reserve;
    } else {
        // With a reservation made, the window opens only when it is done and its reward is still
        // to be taken.
        if (!daily.isDoneReserve() || daily.curTableId() <= 0 || daily.isGetReward()) return;
        type = Type::Acquire;
    }
    ui->openDailyReserveWindow(static_cast<int32_t>(type));
}

const bool kWorkJoined = (MsgOpenReserveWindow::Work::join(&work), true);

}  // namespace

}  // namespace tidewake
