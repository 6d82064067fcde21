// The shop window and its lists.
#include "game/windows/shop/UIShopAdsLayoutGroupItem.h"

#include "engine/core/Random.h"
#include "framework/console/Console.h"
#include "game/data/enums/eString.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/AdsSystemTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/TimeHelper.h"
#include "game/player/user/User.h"
#include "game/services/scheduler/GameSchedulerManager.h"
#include "game/services/scheduler/eScheduler.h"
#include "game/services/ads/ADManager.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/UIView.h"

namespace tidewake {

void UIShopAdsLayoutGroupItem::onAwake() {
    UIShopLayoutGroupItem::onAwake();
    Zelkor::Console::assert_(m_textRemainTime.isValid(), "m_textRemainTime is null");
}

void UIShopAdsLayoutGroupItem::initialize(UILayoutGroupItemCreateDataPtr createData) {
    UIShopLayoutGroupItem::initialize(createData);
}

void UIShopAdsLayoutGroupItem::onEnable() {
    // The first enabling comes ahead of initialize, before the row is known.
    if (!m_shopRow) return;
    auto ads = GameTableManager::instance().getRow<AdsSystemRow>(eTable::AdsSystem, m_shopRow->adsSystemId());
    // An interval of zero or less means there is nothing to count down, so the label goes straight
    // to its idle text.
    if (!ads || ads->intervalTime() <= 0) {
        stopUpdate();
        return;
    }
    // Only turns the polling on. Whether a work is really running is found out by the next
    // onUpdate, which turns it off again if not.
    m_canUpdate = true;
}

// Polls the work while m_canUpdate is set. A missing scheduler counts as a missing work: either
// ends the polling, and only another onEnable resumes it, so a work created later shows no time
// until then.
void UIShopAdsLayoutGroupItem::onUpdate() {
    if (!m_canUpdate || !m_shopRow) return;
    engine::Ref<GameSchedulerManager> schedulers = GameSchedulerManager::instance();
    const ScheduleWork* work =
        schedulers ? schedulers->GetScheduleWork(eScheduler::AdsShop, m_shopRow->adsSystemId()) : nullptr;
    if (!work) {
        stopUpdate();
        return;
    }
    UIView::setText(m_textRemainTime, TimeHelper::timeSpan_MMSS(work->RemainingTime()));
}

// Changes the flag and the label together, so the last remaining time is not left standing once
// updates stop.
void UIShopAdsLayoutGroupItem::stopUpdate() {
    m_canUpdate = false;
    UIView::setText(m_textRemainTime, StringHelper::get(eString::Get));
}

void UIShopAdsLayoutGroupItem::onClick() {
    UIShopLayoutGroupItem::onClick();
    // The bridge keeps one continuation and runs it once per reward: a second tap replaces the
    // first request, so one video pays once.
    if (engine::Ref<ADManager> ads = ADManager::Instance()) ads->SetAction([] { GiftMoneny(); });
}

void UIShopAdsLayoutGroupItem::GiftMoneny() {
    // The amount comes from the two constants, not from a reward row. One draw feeds both the
    // currency and the toast, so the two agree.
    const int32_t gold = engine::Random::range(MinGiftGold, MaxGiftGold);
    User::instance().userCurrency().increaseGold(gold);
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance())
        windows->openGoldToastWindow(StringHelper::get(eString::MsgAcquire, StringHelper::get(eString::Gold)), gold);
}

}  // namespace tidewake
