/*
 * Draws one upgrade card from the player's parts and turns taps into upgrades. The static helpers
 * map a part type to its User object, so the card keeps no level or price of its own, just the
 * type that initialize sets. The gold tap and the finished video meet in upgradePart, playUpgraded
 * and showUpgraded, in that order, and showUpgraded redraws the list through the parent. Being
 * static, the first two also work for a card that is gone and for the rod window.
 */
#include "game/windows/upgrade/UIUpgradeLayoutGroupItem.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/text/Formatter.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/console/Console.h"
#include "framework/system/SystemHelper.h"
#include "game/data/enums/eString.h"
#include "game/data/text/ExtensionHelper.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/Saturating.h"
#include "game/player/user/User.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgUIRefreshCanAcquiresMarker.h"
#include "game/services/names/eSprite.h"
#include "game/services/resource/eResource.h"
#include "game/services/ads/ADManager.h"
#include "game/services/sound/SoundManager.h"
#include "game/windows/tutorial/ClickTutorial.h"
#include "game/windows/tutorial/TutorialManager.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/UIView.h"
#include "game/windows/upgrade/UIUpgradeLayoutGroup.h"

namespace tidewake {

namespace {

using eUpgradeType = UIUpgradeLayoutGroupItem::eUpgradeType;

constexpr float TipDuration = 0.3f;

// What a card shows per part.
struct PartLook {
    // A view, not a copy: the sprite name must outlive the look. refresh makes a string of it.
    std::string_view icon;
    eString name;
    eString valueName;
    eString tip;
    // Put on the card's upgrade button by initializeTutorialTag.
    const char* tag;
};

// Rod leaves the switch and is answered after it, so a value outside the enum gets the rod's look
// too. valueText, level, upgradePrice and isMaxLevel follow the same pattern, and a new part needs
// a case in each.
PartLook lookOf(eUpgradeType type) {
    switch (type) {
        case eUpgradeType::FishLine:
            return {eSprite::IconFishLine, eString::FishLine, eString::Length, eString::TipFishLine,
                    "TutorialFishLineUpgrade"};
        case eUpgradeType::Reel:
            return {eSprite::IconReel, eString::Reel, eString::Length, eString::TipReel, "TutorialReelUpgrade"};
        case eUpgradeType::Rod: break;
    }
    return {eSprite::IconRod, eString::Rod, eString::Power, eString::TipRod, "TutorialRodUpgrade"};
}

// Truncated toward zero, held inside the int range (a power beyond it is no real row).
int64_t truncated(float value) {
    // NaN and the infinities become 0, since converting them to an integer is undefined.
    if (!std::isfinite(value)) return 0;
    const double v = std::trunc(static_cast<double>(value));
    // The int64 maximum has no exact double and rounds up to 2^63, so the test must be >= to catch
    // that value before the cast. In range, 12.9 gives 12 and -3.7 gives -3.
    if (v >= static_cast<double>(std::numeric_limits<int64_t>::max())) return std::numeric_limits<int64_t>::max();
    if (v <= static_cast<double>(std::numeric_limits<int64_t>::min())) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

std::string valueText(eUpgradeType type) {
    User& user = User::instance();
    switch (type) {
        case eUpgradeType::FishLine: return engine::format("{0}", user.userFishLine().length());
        // The value is a fraction: 0.25 is shown as 25 percent.
        case eUpgradeType::Reel: return engine::format("+{0}%", user.userReel().lengthPercent() * 100.0f);
        case eUpgradeType::Rod: break;
    }
    return engine::format("{0}", truncated(user.userRod().power()));
}

void setInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.get()) b->setInteractable(on);
}

}  // namespace

// Each message names its member, so a missing link in the authored card can be found from the
// message; later code still tests most references before use.
void UIUpgradeLayoutGroupItem::onAwake() {
    Zelkor::Console::assert_(m_imgIcon.isValid(), "m_imgIcon is null");
    Zelkor::Console::assert_(m_textName.isValid(), "m_textName is null");
    Zelkor::Console::assert_(m_objTipBubble.isValid(), "m_objTipBubble is null");
    Zelkor::Console::assert_(m_textTipDesc.isValid(), "m_textTipDesc is null");
    Zelkor::Console::assert_(m_btnUpgrade.isValid(), "m_btnUpgrade is null");
    Zelkor::Console::assert_(m_btnAdsUpgrade.isValid(), "m_btnAdsUpgrade is null");
    Zelkor::Console::assert_(m_objUpgradeButtonContent.isValid(), "m_objUpgradeButtonContent is null");
    Zelkor::Console::assert_(m_objUpgradeMaxButtonContent.isValid(), "m_objUpgradeMaxButtonContent is null");
    Zelkor::Console::assert_(m_objUgradeAdsButtonContent.isValid(), "m_objUgradeAdsButtonContent is null");
    Zelkor::Console::assert_(m_objUpgradeEffect.isValid(), "m_objUpgradeEffect is null");
    Zelkor::Console::assert_(m_textLevel.isValid(), "m_textLevel is null");
    Zelkor::Console::assert_(m_textValue.isValid(), "m_textValue is null");
    Zelkor::Console::assert_(m_textValueName.isValid(), "m_textValueName is null");
    Zelkor::Console::assert_(m_textUpgradePrice.isValid(), "m_textUpgradePrice is null");
    Zelkor::Console::assert_(m_effectDummy.isValid(), "m_effectDummy is null");
}

// Read from User on each call, so an upgrade made elsewhere shows at the next refresh.
int32_t UIUpgradeLayoutGroupItem::level(eUpgradeType type) {
    User& user = User::instance();
    switch (type) {
        case eUpgradeType::FishLine: return user.userFishLine().level();
        case eUpgradeType::Reel: return user.userReel().level();
        case eUpgradeType::Rod: break;
    }
    return user.userRod().level();
}

int64_t UIUpgradeLayoutGroupItem::upgradePrice(eUpgradeType type) {
    User& user = User::instance();
    switch (type) {
        case eUpgradeType::FishLine: return user.userFishLine().upgradePrice();
        case eUpgradeType::Reel: return user.userReel().upgradePrice();
        case eUpgradeType::Rod: break;
    }
    return user.userRod().upgradePrice();
}

bool UIUpgradeLayoutGroupItem::isMaxLevel(eUpgradeType type) {
    User& user = User::instance();
    switch (type) {
        case eUpgradeType::FishLine: return user.userFishLine().isMaxLevel();
        case eUpgradeType::Reel: return user.userReel().isMaxLevel();
        case eUpgradeType::Rod: break;
    }
    return user.userRod().isMaxLevel();
}

bool UIUpgradeLayoutGroupItem::upgradePart(eUpgradeType type) {
    // Tested here and not just by the caller: a video callback comes later, when the part may have
    // reached its last level by other means.
    if (isMaxLevel(type)) return false;
    User& user = User::instance();
    switch (type) {
        // No gold is taken here. The caller settles the payment first, in gold or by the video.
        case eUpgradeType::FishLine: user.userFishLine().upgrade(); break;
        case eUpgradeType::Reel: user.userReel().upgrade(); break;
        case eUpgradeType::Rod: user.userRod().upgrade(); break;
    }
    return true;
}

void UIUpgradeLayoutGroupItem::playUpgraded() {
    // The sound is skipped without a sound manager, but the marker message is posted either way.
    if (engine::Ref<SoundManager> sound = SoundManager::instance())
        sound->play(eResource::SeUpgrade, SoundType::SE, 0.0f, 0.0f, false, 3);
    GameMsgManager::post<MsgUIRefreshCanAcquiresMarker>();
}

void UIUpgradeLayoutGroupItem::initialize(UILayoutGroupItemCreateDataPtr createData) {
    UILayoutGroupItem::initialize(createData);
    // Data of another type makes the cast null and leaves the type as it was, Rod on a new card.
    if (auto data = std::dynamic_pointer_cast<UIUpgradeLayoutGroupItemCreateData>(createData)) m_type = data->type;
    // Needs m_type, as does refresh, so both come after the type is taken from the data.
    initializeTutorialTag();
    UIView::show(m_objTipBubble, false);
    refresh();
}

void UIUpgradeLayoutGroupItem::initializeTutorialTag() {
    // The tag differs per part, which tells the upgrade buttons of the three cards apart.
    if (engine::Button* button = m_btnUpgrade.get()) button->sceneObject().setTag(lookOf(m_type).tag);
}

void UIUpgradeLayoutGroupItem::refresh() {
    const PartLook look = lookOf(m_type);
    UIView::setSprite(m_imgIcon, std::string(look.icon));
    UIView::setText(m_textName, StringHelper::get(look.name));
    UIView::setText(m_textValueName, StringHelper::get(look.valueName));
    UIView::setText(m_textValue, valueText(m_type));
    UIView::setText(m_textTipDesc, StringHelper::get(look.tip));
    const int64_t price = upgradePrice(m_type);
    const int32_t lv = level(m_type);
    UIView::setText(m_textUpgradePrice, ExtensionHelper::longComma(price));
    UIView::setText(m_textLevel, engine::format("Lv {0}", lv));

    // Both buttons are set in every state: a tutorial click step may have switched them off.
    if (isMaxLevel(m_type)) {
        // The last level returns early, so the choice between gold and video is never made for it.
        setInteractable(m_btnUpgrade, false);
        setInteractable(m_btnAdsUpgrade, false);
        UIView::show(m_objUpgradeButtonContent, false);
        UIView::show(m_objUgradeAdsButtonContent, false);
        UIView::show(m_objUpgradeMaxButtonContent, true);
        return;
    }
    setInteractable(m_btnUpgrade, true);
    setInteractable(m_btnAdsUpgrade, true);
    // Means that the gold button is shown, not that the gold is there. It is also true where no
    // video is to be offered: for a player without ads, offline, or above the level limit. With
    // too little gold, level 10 still gets the video, while level 11 gets the gold button, whose
    // tap opens the not-enough-gold window.
    const bool payable = User::instance().userInfo().isNoAds() || !Zelkor::SystemHelper::isInternetReachable() ||
                         lv > MaxAdsUpgradeLevel || User::instance().userCurrency().canDecreaseGold(price);
    UIView::show(m_objUpgradeButtonContent, payable);
    UIView::show(m_objUgradeAdsButtonContent, !payable);
    UIView::show(m_objUpgradeMaxButtonContent, false);
}

void UIUpgradeLayoutGroupItem::onUpgrade() {
    // At the last level nothing is bought, but the tutorial check below still runs.
    if (!isMaxLevel(m_type)) {
        // Taken once before the upgrade, so the amount tested is the amount paid.
        const int64_t price = upgradePrice(m_type);
        UserCurrency& currency = User::instance().userCurrency();
        if (currency.canDecreaseGold(price)) {
            // Gold and level both change before showUpgraded, whose redraw then shows the new
            // state of each.
            currency.decreaseGold(price);
            upgradePart(m_type);
            playUpgraded();
            showUpgraded();
        } else if (engine::Ref<GameUIManager> windows = GameUIManager::instance()) {
            // With a price of 500 and 120 gold the window is asked for 380; a negative difference
            // is passed on as its positive amount.
            const int64_t missing = Saturating::sub(price, currency.gold());
            windows->openNotEnoughGoldWindow(missing < 0 ? Saturating::sub(0, missing) : missing);
        }
    }
    // A click step of a tutorial ends on this tap: no second tap until the card is refreshed.
    if (dynamic_cast<const ClickTutorial*>(TutorialManager::instance().current().get())) {
        // Must follow showUpgraded: its refresh enables both buttons below the last level and
        // would undo this lock.
        setInteractable(m_btnUpgrade, false);
        setInteractable(m_btnAdsUpgrade, false);
    }
}

void UIUpgradeLayoutGroupItem::onAdsUpgrade() {
    engine::Ref<ADManager> ads = ADManager::Instance();
    if (!ads) return;
    // The part by value: the upgrade is the player's even when the card is gone; the card is
    // touched only while it lives. The bridge pays once per video.
    const eUpgradeType type = m_type;
    engine::Ref<UIUpgradeLayoutGroupItem> self(this);
    ads->SetAction([type, self] {
        // A part that reached its last level while the video ran gets no sound, message or effect.
        if (!upgradePart(type)) return;
        playUpgraded();
        if (UIUpgradeLayoutGroupItem* card = self.get()) card->showUpgraded();
    });
}

void UIUpgradeLayoutGroupItem::showUpgraded() {
    // Hidden first because showing an effect that is still active from the last upgrade would not
    // restart it.
    UIView::show(m_objUpgradeEffect, false);
    UIView::show(m_objUpgradeEffect, true);
    // Other cards need the redraw too: the gold just spent can turn their gold button into the
    // video one.
    if (UILayoutGroup* list = m_parent.get()) list->refresh();
    else refresh();
}

void UIUpgradeLayoutGroupItem::onTip() {
    engine::SceneObject* bubble = m_objTipBubble.get();
    if (!bubble) return;
    engine::Transform& transform = bubble->transform();
    // Stops the tween of an earlier tap. Left running, it would pull the scale against the new
    // one, and a shrink could hide a bubble that was just opened.
    engine::Tweens::kill(transform);
    // The icon is dimmed to half while the tip is open and restored when it closes; its color
    // channels stay as they are.
    auto iconAlpha = [this](float a) {
        if (engine::Image* icon = m_imgIcon.get()) {
            engine::Color c = icon->color();
            c.a = a;
            icon->setColor(c);
        }
    };
    // The object's active state is the toggle. It stays true until a shrink completes, so a tap
    // during the shrink starts it again from full size.
    if (bubble->activeSelf()) {
        iconAlpha(1.0f);
        transform.setLocalScale(engine::Vector3::one());
        // The completion captures the bubble alone and not the card, so it does not depend on the
        // card still being there.
        engine::Ref<engine::SceneObject> target(bubble);
        engine::TransformTweens::localScale(transform, 0.0f, TipDuration)
            .setEase(engine::Ease::OutQuad)
            .setUnscaledTime()
            .onComplete([target] { UIView::show(target, false); });
    } else {
        iconAlpha(0.5f);
        bubble->setActive(true);
        transform.setLocalScale(engine::Vector3::zero());
        engine::TransformTweens::localScale(transform, 1.0f, TipDuration).setEase(engine::Ease::OutQuad).setUnscaledTime();
    }
}

}  // namespace tidewake
