// The hold window: the fish carried, selling them, the way to the aquarium.
#include "game/windows/carry/UICarryWindow.h"

#include <memory>
#include <vector>

#include "engine/text/Formatter.h"
#include "engine/tween/Ease.h"
#include "framework/console/Console.h"
#include "game/data/enums/eString.h"
#include "game/data/text/ExtensionHelper.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/User.h"
#include "game/fishing/area/PortAreaTrigger.h"
#include "game/fishing/rig/Boat.h"
#include "game/fishing/rig/Player.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgLoadScenePlayToAquarium.h"
#include "game/services/messages/MsgUIRefreshCarry.h"
#include "game/fishing/map/SceneMaps.h"
#include "game/services/scheduler/GameSchedulerManager.h"
#include "game/services/ads/ADManager.h"
#include "game/windows/tutorial/TutorialManager.h"
#include "game/services/tween/TweenHelper.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/fish/FishPrice.h"
#include "game/windows/fish/UIFishLayoutGroup.h"

namespace tidewake {

namespace {
// Both panels fade with the same duration, so one is fully in as the other is fully out.
constexpr float kModeFadeTime = 0.25f;

void showGauge(engine::Text* text, engine::Image* image, int32_t value, int32_t max) {
    // Printed as floating-point values: whole numbers without decimals ("3/10").
    if (text) text->setText(engine::format("{0}/{1}", static_cast<float>(value), static_cast<float>(max)));
    // The casts prevent integer division: 3 of 10 fills 0.3 rather than 0. A maximum of 0 gives an
    // empty bar instead of a division by zero.
    if (image) image->setFillAmount(max > 0 ? static_cast<float>(value) / static_cast<float>(max) : 0.0f);
}
}  // namespace

void UICarryWindow::onAwake() {
    UIGameWindow::onAwake();
    using Zelkor::Console;
    Console::assert_(m_objSellPanel.isValid(), "m_objSellPanel is null");
    Console::assert_(m_objSendPanel.isValid(), "m_objSendPanel is null");
    Console::assert_(m_textCarryGauge.isValid(), "m_textCarryGauge is null");
    Console::assert_(m_imgCarryGauge.isValid(), "m_imgCarryGauge is null");
    Console::assert_(m_textSendCarryGauge.isValid(), "m_textSendCarryGauge is null");
    Console::assert_(m_imgSendCarryGauge.isValid(), "m_imgSendCarryGauge is null");
    Console::assert_(m_textSendAquriumGauge.isValid(), "m_textSendAquriumGauge is null");
    Console::assert_(m_imgSendAquariumGauge.isValid(), "m_imgSendAquariumGauge is null");
    Console::assert_(m_textPrice.isValid(), "m_textPrice is null");
    Console::assert_(m_textBonusPrice.isValid(), "m_textBonusPrice is null");
    Console::assert_(m_textEmpty.isValid(), "m_textEmpty is null");
    Console::assert_(m_btnSell.isValid(), "m_btnSell is null");
    Console::assert_(m_btnAdsSell.isValid(), "m_btnAdsSell is null");
    Console::assert_(m_uiFishLayoutGroup.isValid(), "m_uiFishLayoutGroup is null");
    Console::assert_(m_objAquariumMarker.isValid(), "m_objAquariumMarker is null");
}

// The card list is filled first, then the panels, texts and marker are set from the user's data.
// The marker is worked out here and not in refresh, so a sale leaves it as it is.
void UICarryWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    if (UIFishLayoutGroup* list = m_uiFishLayoutGroup.get()) {
        auto listData = std::make_shared<UIFishLayoutGroupCreateData>();
        listData->type = UIFishLayoutGroup::eType::Carry;
        list->initialize(listData);
    }
    setMode(eMode::Sell);
    refresh();
    refreshMarker();
    // The tutorial starts last, when the cards and panels it may point at are set up, and only
    // with fish in the hold.
    if (User::instance().userCarry().count() > 0) TutorialManager::instance().runTutorial(eTutorial::Fishnet);
}

// Changes the panels only; onSendAquarium and onCancel switch the cards' type themselves before
// calling it. Returning to Sell also picks the sale button again, as the boat may have moved
// meanwhile.
void UICarryWindow::setMode(eMode mode) {
    if (mode == eMode::Send) {
        swapPanels(m_objSendPanel, m_objSellPanel);
        return;
    }
    swapPanels(m_objSellPanel, m_objSendPanel);
    refreshSellButtons();
}

void UICarryWindow::swapPanels(engine::Ref<engine::SceneObject> shown, engine::Ref<engine::SceneObject> hidden) {
    // The panel is switched on through the start callback, because a fade on an inactive panel
    // would not be visible. The callbacks look the panel up again, since it may be gone when they
    // run.
    TweenHelper::fadeCanvasGroup(shown, 0.0f, 1.0f, kModeFadeTime, true, engine::Ease::Linear, [shown] {
        if (engine::SceneObject* panel = shown.get()) panel->setActive(true);
    });
    TweenHelper::fadeCanvasGroup(hidden, 1.0f, 0.0f, kModeFadeTime, true, engine::Ease::Linear, nullptr, [hidden] {
        if (engine::SceneObject* panel = hidden.get()) panel->setActive(false);
    });
}

// Shows exactly one of the two sale buttons, except outside the play scene with advertisements on,
// where both keep their current state.
void UICarryWindow::refreshSellButtons() {
    engine::Button* sell = m_btnSell.get();
    engine::Button* ads = m_btnAdsSell.get();
    bool plain = true;
    if (!User::instance().userInfo().isNoAds()) {
        if (!SceneMaps::isPlayCurrent()) return;
        // From here the plain sale has to be earned: a missing player, boat or port leaves the
        // video button showing.
        plain = false;
        engine::Ref<Player> playerRef = SceneMaps::playPlayer();
        const Player* player = playerRef.get();
        const Boat* boat = player ? player->boat().get() : nullptr;
        engine::Ref<PortAreaTrigger> portRef = SceneMaps::playPort();
        const PortAreaTrigger* port = portRef.get();
        // Touching bounds are enough; the boat need not lie wholly inside the port area.
        if (boat && port) plain = boat->bounds().intersects(port->bounds());
    }
    if (sell) sell->sceneObject().setActive(plain);
    if (ads) ads->sceneObject().setActive(!plain);
}

void UICarryWindow::sell() {
    User& user = User::instance();
    // The price has to be read before sellFish empties the hold it is computed from.
    const int32_t price = user.userCarry().getPrice();
    // Uses the same bonus rate as refreshPrice, so the payout and the bonus shown start from the
    // same figures.
    user.userCurrency().increaseGold(FishPrice::saleGold(price, FishPrice::goldBonusRate()));
    user.userCarry().sellFish();
    // The cards are dropped by hand because refresh updates the gauges, price and empty text but
    // not the list.
    removeItems();
    GameMsgManager::post<MsgUIRefreshCarry>();
    refresh();
}

void UICarryWindow::onSell() {
    // An empty hold ends here without a toast, unlike onSendAquarium.
    if (User::instance().userCarry().count() <= 0) return;
    sell();
}

void UICarryWindow::onAdsSell() {
    if (User::instance().userCarry().count() <= 0) return;
    engine::Ref<UICarryWindow> self(this);
    // Reaches the window only while it is open; the hold is read again when the reward comes,
    // so a second reward (or an emptied hold) pays nothing.
    ADManager::Instance()->SetAction(engine::Ref<engine::Component>(this), [self] {
        UICarryWindow* window = self.get();
        // For example, a hold of 5 sold by the plain button while the video ran has a count of 0
        // here, and the reward ends without a payout.
        if (!window || window->isClosed() || User::instance().userCarry().count() <= 0) return;
        window->sell();
    });
}

void UICarryWindow::onSendAquarium() {
    if (User::instance().userCarry().count() <= 0) {
        if (engine::Ref<GameUIManager> ui = GameUIManager::instance())
            ui->openToastWindow(StringHelper::get(eString::FishnetEmpty));
        return;
    }
    // Retyping the cards makes them behave as aquarium transfers while the send panel is up;
    // onCancel turns them back into hold cards.
    setCardsType(UIFishLayoutGroupItem::ItemType::SendAquarium);
    setMode(eMode::Send);
}

void UICarryWindow::onCancel() {
    setCardsType(UIFishLayoutGroupItem::ItemType::Fishnet);
    setMode(eMode::Sell);
}

void UICarryWindow::onOpenAquarium() { GameMsgManager::post<MsgLoadScenePlayToAquarium>(); }

void UICarryWindow::setCardsType(UIFishLayoutGroupItem::ItemType type) {
    UIFishLayoutGroup* list = m_uiFishLayoutGroup.get();
    if (!list) return;
    // The loop walks its own copy of the list, so a card that changes the group while refreshing
    // can't invalidate the iteration.
    const std::vector<engine::Ref<UILayoutGroupItem>> items = list->getEnumerator();
    // Items that are not fish cards, and references that are gone, fail the cast and are skipped.
    for (const engine::Ref<UILayoutGroupItem>& item : items)
        if (auto* card = dynamic_cast<UIFishLayoutGroupItem*>(item.get())) card->refreshByItemType(type);
}

void UICarryWindow::refresh() {
    UIGameWindow::refresh();
    refreshGauge();
    refreshPrice();
    if (engine::Text* empty = m_textEmpty.get())
        empty->sceneObject().setActive(User::instance().userCarry().count() <= 0);
}

// The hold's gauge exists on both panels and both are written each time, so switching mode needs
// no gauge refresh. The aquarium gauge counts the current aquarium only.
void UICarryWindow::refreshGauge() {
    User& user = User::instance();
    const int32_t count = user.userCarry().count();
    const int32_t max = user.userStatus().maxCarry();
    showGauge(m_textCarryGauge.get(), m_imgCarryGauge.get(), count, max);
    showGauge(m_textSendCarryGauge.get(), m_imgSendCarryGauge.get(), count, max);
    const int32_t aquariumId = user.userInfo().curAquariumId();
    showGauge(m_textSendAquriumGauge.get(), m_imgSendAquariumGauge.get(), user.userAquarium().getFishcount(aquariumId),
              user.userAquarium().getSlotCount(aquariumId));
}

void UICarryWindow::refreshPrice() {
    const int32_t price = User::instance().userCarry().getPrice();
    if (engine::Text* text = m_textPrice.get()) text->setText(ExtensionHelper::intComma(price));
    // The bonus text is derived from the same price as the line above, so the two must be
    // refreshed together.
    if (engine::Text* bonus = m_textBonusPrice.get()) bonus->setText(FishPrice::holdBonusText(price, FishPrice::goldBonusRate()));
}

void UICarryWindow::refreshMarker() {
    engine::SceneObject* marker = m_objAquariumMarker.get();
    if (!marker) return;
    const int32_t aquariumId = User::instance().userInfo().curAquariumId();
    // An aquarium without fish also has no pending work, so without this early exit the count test
    // below would light the marker for it.
    if (User::instance().userAquarium().isFishEmpty(aquariumId)) {
        if (marker->activeSelf()) marker->setActive(false);
        return;
    }
    engine::Ref<GameSchedulerManager> scheduler = GameSchedulerManager::instance();
    if (!scheduler) return;
    // Every fish's productive time is over: the aquarium wants feeding.
    if (Scheduler* ends = scheduler->GetScheduler(eScheduler::AquariumFishEnd))
        marker->setActive(ends->GetScheduleWorkCount() == 0);
}

void UICarryWindow::removeItems() {
    if (UIFishLayoutGroup* list = m_uiFishLayoutGroup.get()) list->removeAll();
}

}  // namespace tidewake
