/*
 * Builds the aquarium's fish list, slides the panel in and out, and sells the next slot. A
 * purchase starts in onExpandSlot(), which looks up the price row and puts a payment callback in
 * the buy window's record. That callback calls buySlot() and then afterPurchase(), which refreshes
 * the panel and shuts the buy window. The callbacks run after the method has returned, so they
 * hold engine::Ref handles and test them on use.
 */
#include "game/windows/aquarium/UIAquariumSlots.h"

#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/console/Console.h"
#include "game/data/enums/eString.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/AquariumSlotTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/User.h"
#include "game/windows/aquarium/UIAquariumScene.h"
#include "game/services/ads/ADManager.h"
#include "game/services/tween/TweenHelper.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/base/GoldPayment.h"
#include "game/windows/buy/UIBuyWindow.h"

namespace tidewake {

namespace {

int32_t currentAquariumId() { return User::instance().userInfo().curAquariumId(); }

// After a slot is bought: the slot panel again (while it is shown), the toast, the buy window shut.
void afterPurchase(const engine::Ref<UIAquariumSlots>& slots, const engine::Ref<UIBuyWindow>& window) {
    // The panel may be gone by the time the purchase ends; the toast and the closing of the buy
    // window go on without it.
    if (UIAquariumSlots* panel = slots.get()) panel->refresh();
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance())
        windows->openToastWindow(StringHelper::get(eString::MsgAcquire, StringHelper::get(eString::Slot)));
    if (UIBuyWindow* buy = window.get()) buy->onCloseImmediate();
}

// The slot is bought unless every slot already is (a late reward or a second tap buys nothing).
bool buySlot(int32_t aquariumId) {
    UserAquarium& aquarium = User::instance().userAquarium();
    if (aquarium.isMaxSlot(aquariumId)) {
        Zelkor::Console::error("UIAquariumSlots, every slot of aquarium {0} is bought already", aquariumId);
        return false;
    }
    aquarium.addSlot(aquariumId);
    return true;
}

}  // namespace

void UIAquariumSlots::onAwake() {
    Zelkor::Console::assert_(m_panel.isValid(), "m_panel is null");
    Zelkor::Console::assert_(m_objExpand.isValid(), "m_objExpand is null");
    Zelkor::Console::assert_(m_objMax.isValid(), "m_objMax is null");
    Zelkor::Console::assert_(m_aquariumFishLayoutGroup.isValid(), "m_aquariumFishLayoutGroup is null");
    Zelkor::Console::assert_(m_rectTriangle.isValid(), "m_rectTriangle is null");
}

void UIAquariumSlots::initialize() {
    Zelkor::UIPanel::initialize();
    if (UIAquariumFishLayoutGroup* list = m_aquariumFishLayoutGroup.get())
        list->initialize(std::make_shared<UILayoutGroupCreateData>());
    refreshButton();
}

void UIAquariumSlots::refreshButton() {
    // Both objects follow this one flag in opposite senses, so the expand button and the max label
    // are not active together.
    const bool isMax = User::instance().userAquarium().isMaxSlot(currentAquariumId());
    if (engine::SceneObject* expand = m_objExpand.get()) expand->setActive(!isMax);
    if (engine::SceneObject* max = m_objMax.get()) max->setActive(isMax);
}

void UIAquariumSlots::refresh() {
    refreshButton();
    if (UIAquariumFishLayoutGroup* list = m_aquariumFishLayoutGroup.get()) list->refresh();
}

void UIAquariumSlots::onShowOrHide() {
    engine::RectTransform* panel = m_panel.get();
    if (!panel) return;
    const engine::Vector2 shown{0.0f, 0.0f};
    // One panel height below the shown place: a panel 300 high slides between y 0 and y -300. The
    // height is read on each call, so a changed layout is followed.
    const engine::Vector2 hidden{0.0f, -panel->rect().height};
    // m_isHide still holds the state before the tap. On the first tap it is false, so show is
    // false: the panel goes from 0 to -height, alpha from 1 to 0.5, the arrow to -270 degrees, and
    // m_isHide ends up true.
    const bool show = m_isHide;
    TweenHelper::moveRectTransform(m_panel, show ? hidden : shown, show ? shown : hidden, kSlideTime, false,
                                   engine::Ease::OutQuad);
    TweenHelper::fadeCanvasGroup(engine::Ref<engine::SceneObject>(&panel->sceneObject()), show ? kHiddenAlpha : 1.0f,
                                 show ? 1.0f : kHiddenAlpha, kSlideTime, false, engine::Ease::OutQuad);
    if (engine::RectTransform* arrow = m_rectTriangle.get()) {
        // A second tap within 0.5 s finds the arrow still turning; without the kill two tweens
        // would drive the same rotation.
        engine::Tweens::kill(static_cast<engine::Transform&>(*arrow));
        engine::TransformTweens::localRotateZ(*arrow, show ? kShownArrowAngle : kHiddenArrowAngle, kSlideTime)
            .setEase(engine::Ease::OutQuad);
    }
    // Flipped at once, not when the slide ends, so a tap during the slide asks for the opposite
    // move.
    m_isHide = !show;
}

void UIAquariumSlots::onExpandSlot() {
    // Read once and captured by the callbacks, so the slot goes to the aquarium the window was
    // opened for.
    const int32_t aquariumId = currentAquariumId();
    UserAquarium& aquarium = User::instance().userAquarium();
    if (aquarium.isMaxSlot(aquariumId)) return;
    // The next slot's row carries the id of the number of slots bought so far.
    const int32_t rowId = aquarium.getSlotCount(aquariumId);
    // With three slots bought, row 3 is asked for.
    std::shared_ptr<const AquariumSlotRow> row =
        GameTableManager::instance().getRow<AquariumSlotRow>(eTable::AquariumSlot, rowId);
    if (!row) {
        Zelkor::Console::error("UIAquariumSlots onExpandSlot(), no aquarium slot row {0}", rowId);
        return;
    }
    auto data = std::make_shared<UIBuyWindowCreateData>();
    data->price = row->price();
    data->desc = StringHelper::get(eString::AskExpandSlot);
    engine::Ref<UIAquariumSlots> self(this);
    // Copied, so the callback charges the amount that was put in the window's record.
    const int32_t price = row->price();
    switch (row->priceType()) {
        case ePriceType::Ads:
            // The tap only hands an action to the ad manager; the slot is added when that action
            // runs. Without an ad manager nothing happens and the buy window stays open.
            data->adsCallback = [self, aquariumId](engine::Ref<UIBuyWindow> window) {
                engine::Ref<ADManager> ads = ADManager::Instance();
                if (!ads) return;
                ads->SetAction([self, aquariumId, window] {
                    if (buySlot(aquariumId)) {
                        afterPurchase(self, window);
                    } else if (UIBuyWindow* buy = window.get()) {
                        // Nothing was bought, so there is no toast and no refresh, but the window
                        // is still shut.
                        buy->onCloseImmediate();
                    }
                });
            };
            break;
        case ePriceType::Gold:
            data->yesCallback = [self, aquariumId, price](engine::Ref<UIBuyWindow> window) {
                // With a price of 500 and 300 gold this opens the not-enough-gold window for 200
                // and the purchase ends here, with the buy window left open.
                if (!GoldPayment::canPayOrOffer(price)) return;
                // Comes before the gold is taken: when no slot is left to buy, the player is not
                // charged.
                if (!buySlot(aquariumId)) return;
                User::instance().userCurrency().decreaseGold(price);
                afterPurchase(self, window);
            };
            break;
        default:
            break;
    }
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance()) windows->openBuyWindow(data);
}

}  // namespace tidewake
