/*
 * Shows the gold in the current aquarium's safe and the feed count-down, and handles the collect
 * and feed buttons. Both texts are read afresh from the player data and the scheduler on every
 * update, so the button handlers need not redraw them. Feeding goes from onAdsFeed through the ad
 * manager's action to the static GiftFeed, which changes the player data first and touches the
 * screen only if the asking panel still exists.
 */
#include "game/windows/aquarium/UIAquariumSafe.h"

#include "engine/ui/RectTransform.h"
#include "framework/console/Console.h"
#include "game/data/enums/eString.h"
#include "game/data/text/ExtensionHelper.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/TimeHelper.h"
#include "game/player/user/User.h"
#include "game/windows/aquarium/UIAquariumScene.h"
#include "game/windows/effect/UICommonEffect.h"
#include "game/services/pool/GamePoolManager.h"
#include "game/services/pool/ePool.h"
#include "game/services/scheduler/GameSchedulerManager.h"
#include "game/services/scheduler/eScheduler.h"
#include "game/services/ads/ADManager.h"
#include "game/windows/base/GameUIManager.h"

namespace tidewake {

namespace {

int32_t currentAquariumId() { return User::instance().userInfo().curAquariumId(); }

// The aquarium id is the key, so each aquarium has its own feed count-down. Null means that none
// is registered, which is the state in which GiftFeed may feed.
const ScheduleWork* feedWork(int32_t aquariumId) {
    engine::Ref<GameSchedulerManager> schedulers = GameSchedulerManager::instance();
    return schedulers ? schedulers->GetScheduleWork(eScheduler::AdsAquariumFeed, aquariumId) : nullptr;
}

void toast(eString text) {
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance()) windows->openToastWindow(StringHelper::get(text));
}

}  // namespace

void UIAquariumSafe::onAwake() {
    Zelkor::Console::assert_(m_textGold.isValid(), "m_textGold is null");
    Zelkor::Console::assert_(m_textFeedTime.isValid(), "m_textFeedTime is null");
    Zelkor::Console::assert_(m_objAdsFeedIcon.isValid(), "m_objAdsFeedIcon is null");
}

void UIAquariumSafe::initialize() {
    Zelkor::UIPanel::initialize();
    refresh();
}

void UIAquariumSafe::refresh() {
    const bool noAds = User::instance().userInfo().isNoAds();
    if (engine::SceneObject* icon = m_objAdsFeedIcon.get()) icon->setActive(!noAds);
    // With ads on, the feed time keeps its x beside the icon. Without them the icon is hidden and
    // x becomes 0, so a text at (24, -6) moves to (0, -6).
    if (!noAds) return;
    engine::Text* text = m_textFeedTime.get();
    engine::Ref<engine::RectTransform> rect = text ? text->sceneObject().getComponent<engine::RectTransform>()
                                                   : engine::Ref<engine::RectTransform>();
    if (rect) rect->setAnchoredPosition({0.0f, rect->anchoredPosition().y});
}

void UIAquariumSafe::onUpdate() {
    if (engine::Text* gold = m_textGold.get())
        gold->setText(ExtensionHelper::longComma(User::instance().userAquarium().getSafeGold(currentAquariumId())));
    refreshFeedTime();
}

void UIAquariumSafe::refreshFeedTime() {
    engine::Text* text = m_textFeedTime.get();
    if (!text) return;
    const ScheduleWork* feed = feedWork(currentAquariumId());
    text->setText(feed ? TimeHelper::timeSpan_MMSS(feed->RemainingTime()) : StringHelper::get(eString::Feeding));
}

void UIAquariumSafe::onAdsFeed() {
    // The aquarium is taken now: the reward feeds the one the player asked for.
    const int32_t aquariumId = currentAquariumId();
    engine::Ref<UIAquariumSafe> self(this);
    // The action keeps the aquarium id by value and the panel as a reference that is tested later.
    // Without an ad manager the button does nothing.
    if (engine::Ref<ADManager> ads = ADManager::Instance())
        ads->SetAction([aquariumId, self] { GiftFeed(aquariumId, self); });
}

void UIAquariumSafe::GiftFeed() { GiftFeed(currentAquariumId(), engine::Ref<UIAquariumSafe>(this)); }

void UIAquariumSafe::GiftFeed(int32_t aquariumId, engine::Ref<UIAquariumSafe> safe) {
    // Fed while the count-down runs: nothing.
    if (feedWork(aquariumId)) return;
    UserAquarium& aquarium = User::instance().userAquarium();
    // This comes before the panel test below, so the player is told about an empty aquarium even
    // when the panel has gone.
    if (aquarium.isFishEmpty(aquariumId)) {
        toast(eString::AquariumEmpty);
        return;
    }
    aquarium.reviveScheduler(aquariumId);
    // The screen only while the panel that asked is still shown.
    if (!safe) return;
    // The fish list of the HUD the panel belongs to.
    engine::Ref<UIAquariumScene> ui = safe->sceneObject().getComponentInParent<UIAquariumScene>();
    // The rebuild is needed for the gauges: an item whose timer ended has set its uid to 0 and
    // would not find the revived timer by itself. New items look it up again in refreshByData.
    if (UIAquariumFishLayoutGroup* list = ui ? ui->fishList() : nullptr) list->refresh();
    engine::Ref<GamePoolManager> pools = GamePoolManager::instance();
    engine::Ref<UICommonEffect> effect = pools ? pools->pop<UICommonEffect>(ePool::FeedEffect) : engine::Ref<UICommonEffect>();
    if (effect) effect->initialize(safe->sceneObject().transform().position(), {}, {1.0f, 1.0f, 1.0f});
}

void UIAquariumSafe::onCollect() {
    const int32_t aquariumId = currentAquariumId();
    UserAquarium& aquarium = User::instance().userAquarium();
    // An empty safe gives neither a collection nor a toast.
    if (aquarium.getSafeGold(aquariumId) <= 0) return;
    aquarium.collectGold(aquariumId);
    toast(eString::CollectComplete);
}

}  // namespace tidewake
