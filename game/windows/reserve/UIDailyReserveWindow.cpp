// The daily reserve window.
#include "game/windows/reserve/UIDailyReserveWindow.h"

#include <string>

#include "framework/console/Console.h"
#include "game/data/enums/eString.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/DailyReserveTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTable.h"
#include "game/data/text/ExtensionHelper.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/User.h"
#include "game/services/resource/ResourceManager.h"
#include "game/windows/base/GameUIManager.h"

namespace tidewake {

namespace {

// Works on the whole scene object rather than the component alone. A reference that yields null is
// skipped, so callers need no check of their own.
template <class C>
void showObject(const engine::Ref<C>& component, bool active) {
    if (C* c = component.get()) c->sceneObject().setActive(active);
}

std::shared_ptr<const DailyReserveRow> dailyRow(int32_t id) {
    return GameTableManager::instance().getRow<DailyReserveRow>(eTable::DailyReserve, id);
}

// Accepts a null row so that lookups can be nested: rewardOf(dailyRow(id)) is null when either the
// daily row or its reward row is missing.
std::shared_ptr<const RewardRow> rewardOf(const std::shared_ptr<const DailyReserveRow>& row) {
    return row ? GameTableManager::instance().getRow<RewardRow>(eTable::Reward, row->rewardId()) : nullptr;
}

}  // namespace

void UIDailyReserveWindow::onAwake() {
    UIGameWindow::onAwake();
    using Zelkor::Console;
    // The methods below test each of these references again before using it, so they do not rely
    // on what a failed assert does.
    Console::assert_(m_textTitle.isValid(), "m_textTitle is null");
    Console::assert_(m_textDesc.isValid(), "m_textDesc is null");
    Console::assert_(m_textRewardCount.isValid(), "m_textRewardCount is null");
    Console::assert_(m_textRewardReserve.isValid(), "m_textRewardReserve is null");
    Console::assert_(m_imgItemIcon.isValid(), "m_imgItemIcon is null");
    Console::assert_(m_btnAqcuire.isValid(), "m_btnAqcuire is null");
    Console::assert_(m_btnReserve.isValid(), "m_btnReserve is null");
}

void UIDailyReserveWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    // The cast gives null both for a null pointer and for data of another class. The base is
    // already initialized by then, but no reserve type is applied.
    auto data = std::dynamic_pointer_cast<UIDailyReserveWindowCreateData>(createData);
    if (!data) {
        Zelkor::Console::error("Failed initialize(), {0} has no UIDailyReserveWindowCreateData", sceneObject().name());
        return;
    }
    initializeByType(data->reserveType);
}

void UIDailyReserveWindow::initializeByType(eReserveType type) {
    // Whatever the type, the starting point is the current row: the two acquire types show its own
    // reward, while Reserve uses it only to reach the next row. Without it the method leaves
    // before touching any widget.
    auto row = dailyRow(User::instance().userDailyReserve().curTableId());
    if (!row) return;
    std::shared_ptr<const DailyReserveRow> shown;
    switch (type) {
        case eReserveType::AcquireFirst:
        case eReserveType::Acquire:
            if (engine::Text* title = m_textTitle.get()) title->setText(StringHelper::get(eString::DailyReserveNotifyTitle));
            showObject(m_textDesc, false);
            // This text is the one difference between the two acquire types: Acquire shows it,
            // AcquireFirst hides it.
            showObject(m_textRewardReserve, type == eReserveType::Acquire);
            showObject(m_btnAqcuire, true);
            showObject(m_btnReserve, false);
            shown = row;
            break;
        case eReserveType::Reserve:
            if (engine::Text* title = m_textTitle.get()) title->setText(StringHelper::get(eString::GiftReserveTitle));
            showObject(m_textDesc, true);
            showObject(m_textRewardReserve, false);
            showObject(m_btnAqcuire, false);
            showObject(m_btnReserve, true);
            // The end of the chain has no next gift: nothing to show.
            shown = row->nextId() > 0 ? dailyRow(row->nextId()) : nullptr;
            break;
        default: return;
    }
    // A null shown row passes through as a null reward, which hides the icon and the count while
    // the title and buttons set above stay.
    auto reward = rewardOf(shown);
    showObject(m_imgItemIcon, reward != nullptr);
    showObject(m_textRewardCount, reward != nullptr);
    if (!reward) return;
    if (engine::Image* icon = m_imgItemIcon.get()) {
        engine::Ref<ResourceManager> resources = ResourceManager::instance();
        // A missing resource manager clears the sprite instead of leaving the one from an earlier
        // call.
        icon->setSprite(resources ? resources->getSprite(reward->spriteName()) : nullptr);
    }
    if (reward->rewardType() == eRewardType::Gold)
        if (engine::Text* count = m_textRewardCount.get()) count->setText(ExtensionHelper::intComma(reward->maxCount()));
}

// Runs as a chain: lock the button, record the gift as taken, pay it, then close. The follow-up
// windows are opened from the close callback.
void UIDailyReserveWindow::onAcquire() {
    engine::Button* button = m_btnAqcuire.get();
    if (!button || !button->interactable()) return;
    // Locked before anything is paid, so a second press during the close returns at the check
    // above. Nothing in this class turns the button back on.
    button->setInteractable(false);
    User& user = User::instance();
    UserDailyReserve& daily = user.userDailyReserve();
    daily.setReserveEndTime(std::string());
    daily.setIsGetReward(true);
    // Looked up again from the current table id, the same path initializeByType takes for the
    // acquire types, so the amount paid matches the one shown as long as that id has not changed.
    auto reward = rewardOf(dailyRow(daily.curTableId()));
    const bool gold = reward && reward->rewardType() == eRewardType::Gold;
    const int64_t amount = reward ? reward->maxCount() : 0;
    if (gold) user.userCurrency().increaseGold(amount);
    // Captures nothing and asks for the manager when it runs, because by then this window is
    // already closing.
    auto openReserve = [] {
        if (engine::Ref<GameUIManager> ui = GameUIManager::instance())
            ui->openDailyReserveWindow(static_cast<int32_t>(eReserveType::Reserve));
    };
    // Everything is captured by value and this is left out, so the callback does not need the
    // window. For a gold gift of 500, the toast gets 500 and openReserve, which leads on to the
    // reserve offer.
    UIGameWindow::onClose(
        [gold, amount, openReserve] {
            engine::Ref<GameUIManager> ui = GameUIManager::instance();
            if (!ui) return;
            // Only a gold gift shows the gold toast; any other goes straight to the reserve offer.
            if (gold)
                ui->openGoldToastWindow(StringHelper::get(eString::MsgAcquire, StringHelper::get(eString::Gold)), amount,
                                        openReserve);
            else
                openReserve();
        },
        0.0f);
}

// Clears the flag that onAcquire set, then makes the reservation. Both happen before the close
// begins, so the toast in the callback only reports what is already done.
void UIDailyReserveWindow::onReserve() {
    User& user = User::instance();
    user.userDailyReserve().setIsGetReward(false);
    user.userDailyReserve().reserve();
    UIGameWindow::onClose(
        [] {
            if (engine::Ref<GameUIManager> ui = GameUIManager::instance())
                ui->openToastWindow(StringHelper::get(eString::ReserveComplete));
        },
        0.0f);
}

}  // namespace tidewake
