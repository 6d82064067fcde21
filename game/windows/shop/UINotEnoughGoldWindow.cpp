/*
 * Tells the player how much gold is missing and offers two ways on: the shop or a rewarded video.
 * The reward range shown and the amount paid come from the same table rows, and the key of the ads
 * row also finds the scheduler work whose remaining time is counted down. The grant is static and
 * creates that work, so a window enabled afterwards picks up the countdown even if another one
 * started the video.
 */
#include "game/windows/shop/UINotEnoughGoldWindow.h"

#include <string>

#include "engine/text/WallClock.h"
#include "engine/routine/Wait.h"
#include "framework/console/Console.h"
#include "framework/math/SystemRandom.h"
#include "game/data/enums/eAdsSystem.h"
#include "game/data/enums/eString.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/AdsSystemTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTable.h"
#include "game/data/text/ExtensionHelper.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/TimeHelper.h"
#include "game/player/user/User.h"
#include "game/services/names/eWindow.h"
#include "game/services/scheduler/GameSchedulerManager.h"
#include "game/services/scheduler/eScheduler.h"
#include "game/services/ads/ADManager.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/shop/UIShopWindow.h"

namespace tidewake {

namespace {

// Serves both as the row id in the ads table and as the key of the AdsShop work. Creating and
// finding the work must use the same value, or the countdown would not see the cool-down.
constexpr int32_t kFreeGoldKey = static_cast<int32_t>(eAdsSystem::ShopFreeGold);

// The optional out parameter receives the ads row even when its reward row is missing, and null
// when there is no ads row, so a caller that needs both has to test both.
std::shared_ptr<const RewardRow> freeGoldReward(std::shared_ptr<const AdsSystemRow>* adsRow = nullptr) {
    GameTableManager& tables = GameTableManager::instance();
    auto ads = tables.getRow<AdsSystemRow>(eTable::AdsSystem, kFreeGoldKey);
    if (adsRow) *adsRow = ads;
    return ads ? tables.getRow<RewardRow>(eTable::Reward, ads->rewardId()) : nullptr;
}

// Null stands for no cool-down to show, whether the work or the scheduler itself is absent.
ScheduleWork* freeGoldWork() {
    engine::Ref<GameSchedulerManager> scheduler = GameSchedulerManager::instance();
    return scheduler ? scheduler->GetScheduleWork(eScheduler::AdsShop, kFreeGoldKey) : nullptr;
}

}  // namespace

void UINotEnoughGoldWindow::onAwake() {
    UIGameWindow::onAwake();
    using Zelkor::Console;
    Console::assert_(m_textAdsRemainTime.isValid(), "m_textAdsRemainTime is null");
    Console::assert_(m_textReward.isValid(), "m_textReward is null");
    Console::assert_(m_textDesc.isValid(), "m_textDesc is null");
    Console::assert_(m_objAdsButton.isValid(), "m_objAdsButton is null");
}

void UINotEnoughGoldWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    auto data = std::dynamic_pointer_cast<UINotEnoughGoldWindowCreateData>(createData);
    // Without matching data the notice still appears, with 0 as the missing amount.
    const int64_t missing = data ? data->notEnoughGold : 0;
    if (engine::Text* desc = m_textDesc.get())
        desc->setText(StringHelper::get(eString::MsgNotEnoughGold, std::to_string(missing)) + "\n" +
                      StringHelper::get(eString::AskGoToShop));
    if (auto reward = freeGoldReward(); reward && m_textReward)
        m_textReward->setText(ExtensionHelper::intComma(reward->minCount()) + " ~ " +
                              ExtensionHelper::intComma(reward->maxCount()));
    // Players with no ads lose the video button; the way to the shop remains.
    if (engine::SceneObject* ads = m_objAdsButton.get(); ads && User::instance().userInfo().isNoAds())
        ads->setActive(false);
}

void UINotEnoughGoldWindow::onEnable() {
    UIGameWindow::onEnable();
    // Decided once per enabling: the routine starts only if a work exists at this moment,
    // otherwise the text is emptied.
    if (freeGoldWork())
        startRoutine(coRemainTime());
    else if (engine::Text* text = m_textAdsRemainTime.get())
        text->setText(std::string());
}

// Fetches the work anew each frame, so no pointer to it is held across the wait. Once the lookup
// gives null the loop ends and the text is emptied.
engine::Routine UINotEnoughGoldWindow::coRemainTime() {
    while (ScheduleWork* work = freeGoldWork()) {
        if (engine::Text* text = m_textAdsRemainTime.get()) text->setText(TimeHelper::timeSpan_MMSS(work->RemainingTime()));
        co_await engine::nextFrame();
    }
    if (engine::Text* text = m_textAdsRemainTime.get()) text->setText(std::string());
}

void UINotEnoughGoldWindow::onClickYes() {
    engine::Ref<GameUIManager> ui = GameUIManager::instance();
    if (ui) {
        // A shop that is already open is switched to the tab instead of being opened a second
        // time.
        if (engine::Ref<UIShopWindow> shop = ui->getWindowByPath<UIShopWindow>(std::string(eWindow::ShopWindow))) {
            shop->setTab(eShopTab::Special);
        } else {
            auto data = std::make_shared<UIShopWindowCreateData>();
            data->tabId = static_cast<int32_t>(eShopTab::Special);
            // Hands on this window's own predecessor rather than this window, which closes just
            // below.
            data->prevWindow = prevWindow();
            ui->openShopWindow(data);
        }
    }
    onClose();
}

void UINotEnoughGoldWindow::onAdsGold() {
    engine::Ref<ADManager> ads = ADManager::Instance();
    if (!ads) return;
    // A watched video pays even when the window has closed meanwhile: the grant touches no window.
    ads->SetAction([] { grantAdsGold(); });
}

void UINotEnoughGoldWindow::grantAdsGold() {
    std::shared_ptr<const AdsSystemRow> adsRow;
    auto reward = freeGoldReward(&adsRow);
    // Both rows are required before anything is paid: the reward gives the range and the ads row
    // gives the length of the cool-down.
    if (!reward || !adsRow) return;
    // A range with min above max grants min.
    const int64_t gold = Zelkor::SystemRandom::range(reward->minCount(), reward->maxCount());
    User::instance().userCurrency().increaseGold(gold);
    if (engine::Ref<GameSchedulerManager> scheduler = GameSchedulerManager::instance()) {
        // An existing work keeps its start: a claim during the cool-down does not restart it.
        scheduler->CreateScheduler(eScheduler::AdsShop, kFreeGoldKey, engine::WallClock::now(),
                                   engine::TimeSpan::fromSeconds(adsRow->intervalTime()), [](int32_t) {}, false);
        // Comes after CreateScheduler so that the work just created is there to be saved.
        scheduler->saveShopScheduler();
    }
    if (engine::Ref<GameUIManager> ui = GameUIManager::instance())
        ui->openGoldToastWindow(StringHelper::get(eString::MsgAcquire, StringHelper::get(eString::Gold)), gold);
}

}  // namespace tidewake
