#include "app/AutoplayShopping.h"

#include "app/Autoplay.h"
#include "app/AutoplaySailing.h"
#include "app/ScreenReader.h"
#include "engine/ui/Button.h"
#include "game/player/user/User.h"

namespace tidewake {

namespace {

// A box menu visit that bought nothing is not repeated for this long (frames), markers or not.
constexpr int64_t kBoxMenuRevisitFrames = 60 * 30;
// While saving for a boat or crew member, upgrades dearer than this share of its price wait.
constexpr int64_t kSavingShare = 4;
constexpr int64_t kTabTurnFrames = 60;
constexpr int kMaxTabWaits = 6;
// The shop tabs looked through on a visit (the boat and crew tab items).
const char* const kShopTabs[] = {"TabItem1", "TabItem2"};

bool interactable(const engine::SceneObject& object) {
    engine::Ref<engine::Button> button = object.getComponent<engine::Button>();
    return button && button->isInteractable();
}

std::string textOf(const engine::SceneObject& card, std::string_view name) {
    auto found = ScreenReader::shownUnder(card, name);
    return found.empty() ? std::string() : ScreenReader::textUnder(*found.front());
}

}  // namespace

int64_t AutoplayShopping::purse() {
    return User::hasInstance() ? User::instance().userCurrency().gold() : 0;
}

int64_t AutoplayShopping::upgradeLimit() const {
    return m_saving ? m_nextShopGold / kSavingShare : std::numeric_limits<int64_t>::max();
}

bool AutoplayShopping::answerUpgradeOffer(Autoplay& autoplay, const engine::SceneObject& window) {
    // The game offers the rod's next level after a fish too strong for it: taken when the purse
    // pays for it, else declined with the back key (the offer has no close button).
    auto buttons = ScreenReader::shownUnder(window, "BtnUpgrade");
    if (!buttons.empty() && interactable(*buttons.front()) && ScreenReader::isHittable(*buttons.front())) {
        const int64_t price = ScreenReader::numberIn(ScreenReader::textUnder(*buttons.front()));
        if (price >= 0 && price <= purse() && price <= upgradeLimit())
            return autoplay.tapObject(*buttons.front(), "upgrade the rod for " + std::to_string(price) + " gold");
    }
    if (autoplay.tapFirst({"BtnOk"})) return true;
    autoplay.pressBack("back key: no upgrade now");
    return true;
}

bool AutoplayShopping::answerWindow(Autoplay& autoplay) {
    if (engine::Ref<engine::SceneObject> offer = ScreenReader::findShown("UIUpgradeWindow");
        offer && offer->activeInHierarchy())
        return answerUpgradeOffer(autoplay, *offer);
    if (engine::Ref<engine::SceneObject> box = ScreenReader::findShown("UIBoxMenuWindow")) return answerBoxMenu(autoplay, *box);
    engine::Ref<engine::SceneObject> shop = ScreenReader::findShown("UIShopWindow");
    if (!shop) {
        m_inShop = false;
        return false;
    }
    return answerShop(autoplay, *shop);
}

bool AutoplayShopping::answerBoxMenu(Autoplay& autoplay, const engine::SceneObject& window) {
    // The cheapest upgrade whose button offers it for gold and whose price the purse covers.
    engine::Ref<engine::SceneObject> best;
    std::string bestName;
    int64_t bestPrice = 0;
    for (const auto& card : ScreenReader::shownUnder(window, "UIUpgradeLayoutGroupItem")) {
        auto buttons = ScreenReader::shownUnder(*card, "BtnUpgrade");
        if (buttons.empty() || !interactable(*buttons.front()) || !ScreenReader::isHittable(*buttons.front())) continue;
        auto payable = ScreenReader::shownUnder(*buttons.front(), "UpgradeContent");
        if (payable.empty()) continue;
        const int64_t price = ScreenReader::numberIn(ScreenReader::textUnder(*payable.front()));
        if (price < 0 || price > purse() || price > upgradeLimit() || (best && price >= bestPrice)) continue;
        best = buttons.front();
        bestName = textOf(*card, "Name");
        bestPrice = price;
    }
    if (best) return autoplay.tapObject(*best, "upgrade " + bestName + " for " + std::to_string(bestPrice) + " gold");
    return autoplay.closeWindow();
}

bool AutoplayShopping::buyOrEquip(Autoplay& autoplay, const engine::SceneObject& window, const char* cardName) {
    // The newly bought card is equipped; else the dearest card the purse covers is bought.
    engine::Ref<engine::SceneObject> best;
    std::string bestName;
    int64_t bestPrice = -1;
    // Cards stand in table order, each one better than the one before: only those after the
    // equipped one are worth having.
    bool pastEquipped = false;
    for (const auto& card : ScreenReader::shownUnder(window, cardName)) {
        if (!pastEquipped) {
            pastEquipped = !ScreenReader::shownUnder(*card, "EquippedPanel").empty();
            continue;
        }
        const std::string name = textOf(*card, "TextName");
        auto equip = ScreenReader::shownUnder(*card, "BtnEquip");
        if (!m_equipDue.empty() && name == m_equipDue && !equip.empty() && ScreenReader::isHittable(*equip.front())) {
            m_equipDue.clear();
            return autoplay.tapObject(*equip.front(), "equip " + name);
        }
        auto buy = ScreenReader::shownUnder(*card, "BtnBuy");
        if (buy.empty() || !ScreenReader::isHittable(*buy.front())) continue;
        const int64_t price = ScreenReader::numberIn(ScreenReader::textUnder(*buy.front()));
        if (price < 0) continue;
        if (price > purse()) {
            m_cheapestSeen = std::min(m_cheapestSeen, price);
            continue;
        }
        if (price <= bestPrice) continue;
        best = buy.front();
        bestName = name;
        bestPrice = price;
    }
    if (!best) return false;
    m_equipDue = bestName;
    return autoplay.tapObject(*best, "buy " + bestName + " for " + std::to_string(bestPrice) + " gold");
}

bool AutoplayShopping::answerShop(Autoplay& autoplay, const engine::SceneObject& window) {
    if (!m_inShop) {
        m_inShop = true;
        m_tabsToSee.assign(std::begin(kShopTabs), std::end(kShopTabs));
        m_cheapestSeen = std::numeric_limits<int64_t>::max();
        m_tabWaits = 0;
    }
    if (buyOrEquip(autoplay, window, "UIBoatLayoutGroupItem") || buyOrEquip(autoplay, window, "UICrewLayoutGroupItem"))
        return true;
    while (!m_tabsToSee.empty()) {
        const std::string tab = m_tabsToSee.front();
        if (!autoplay.tapFirst({tab})) {
            // A toast over the tab bar goes away by itself; a tab that stays out of reach is left.
            if (ScreenReader::isShown(tab) && ++m_tabWaits <= kMaxTabWaits) {
                autoplay.pause(kTabTurnFrames / 2);
                return true;
            }
            m_tabsToSee.pop_front();
            continue;
        }
        m_tabsToSee.pop_front();
        m_tabWaits = 0;
        // The tab's page fades in before its cards take a touch.
        autoplay.pause(kTabTurnFrames);
        return true;
    }
    m_nextShopGold = m_cheapestSeen;
    m_saving = m_cheapestSeen != std::numeric_limits<int64_t>::max();
    return autoplay.closeWindow();
}

bool AutoplayShopping::goShopping(Autoplay& autoplay) { return visitShop(autoplay) || visitBoxMenu(autoplay); }

bool AutoplayShopping::visitBoxMenu(Autoplay& autoplay) {
    // Upgrades: the box menu button marks the rod, reel or line as affordable.
    if (autoplay.frame() < m_nextBoxMenuLook) return false;
    engine::Ref<engine::SceneObject> box = ScreenReader::findHittable("BoxMenuButton");
    if (!box) return false;
    for (const char* row : {"RodLevel", "ReelLevel", "FishLineLevel"}) {
        engine::Ref<engine::SceneObject> level = box->find(row);
        engine::Ref<engine::SceneObject> marker = level ? level->find("Marker") : engine::Ref<engine::SceneObject>();
        if (!marker || !marker->activeInHierarchy()) continue;
        m_nextBoxMenuLook = autoplay.frame() + kBoxMenuRevisitFrames;
        return autoplay.tapObject(*box, "BoxMenuButton");
    }
    return false;
}

bool AutoplayShopping::visitShop(Autoplay& autoplay) {
    // Boats and crew: in the port with an empty hold, once the purse reaches the last price seen.
    if (purse() < m_nextShopGold) return false;
    const AutoplaySailing::Where at = AutoplaySailing::where();
    if (at != AutoplaySailing::Where::Port && at != AutoplaySailing::Where::Unknown) return false;
    int count = 0, capacity = 0;
    if (!AutoplaySailing::readHold(count, capacity) || count > 0) return false;
    engine::Ref<engine::SceneObject> shop = ScreenReader::findHittable("ShopButton");
    if (!shop || !autoplay.tapObject(*shop, "ShopButton")) return false;
    // Until the visit has seen the prices, no second visit.
    m_nextShopGold = std::numeric_limits<int64_t>::max();
    m_saving = false;
    return true;
}

}  // namespace tidewake
