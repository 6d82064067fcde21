#include "app/AutoplayItems.h"

#include <string>

#include "app/Autoplay.h"
#include "app/AutoplayMaps.h"
#include "app/AutoplayShopping.h"
#include "app/ScreenReader.h"
#include "game/data/enums/eString.h"

namespace tidewake {

namespace {

// A lure may cost at most this share of the purse (1/10).
constexpr int64_t kPurseShare = 10;
// Between two visits to the shop for a lure (frames), bought or not.
constexpr int64_t kRevisitFrames = 60 * 90;
constexpr int64_t kTabTurnFrames = 60;
constexpr int kMaxTabTaps = 6;
// The item strip's entries stand in ability order: bait guard, hide bait, bait grade (the lure), fish.
constexpr std::size_t kLureEntry = 2;

}  // namespace

bool AutoplayItems::lureOnHook() {
    engine::Ref<engine::SceneObject> strip = ScreenReader::findShown("UIEquippedOptionItemLayoutGroup");
    if (!strip) return false;
    auto entries = ScreenReader::shownUnder(*strip, "UIEquippedOptionItemLayoutGroupItem");
    return entries.size() > kLureEntry && !ScreenReader::shownUnder(*entries[kLureEntry], "Icon").empty();
}

void AutoplayItems::castMade() { m_luredCast = lureOnHook(); }

void AutoplayItems::watch(Autoplay& autoplay) {
    const std::vector<std::string> texts = ScreenReader::textsOf("UITriggerTextEffect");
    if (texts.empty()) return;
    const std::string wantsBait = ScreenReader::gameText(static_cast<int32_t>(eString::NeedBiggerBait));
    const std::string wantsRod = ScreenReader::gameText(static_cast<int32_t>(eString::NeedMoreRodLevel));
    AutoplayMemory& memory = autoplay.memory();
    for (const std::string& text : texts) {
        if (ScreenReader::fits(text, wantsBait)) memory.lureWanted = true;
        // Without a lure the fish that broke off would have bitten anyway: only a lured one tells
        // that lures bring fish the rod cannot hold.
        if (!m_luredCast || !ScreenReader::fits(text, wantsRod)) continue;
        const int64_t level = ScreenReader::numberIn(text);
        if (level > memory.lureRodLevel) memory.lureRodLevel = level;
    }
}

bool AutoplayItems::buyLure(Autoplay& autoplay) {
    const AutoplayMemory& memory = autoplay.memory();
    if (!memory.lureWanted || AutoplayMaps::rodLevel() < memory.lureRodLevel || autoplay.frame() < m_nextVisit ||
        lureOnHook())
        return false;
    const int64_t purse = AutoplayShopping::purse();
    // Before the first visit the prices are unknown: a purse that buys a few upgrades is worth a look.
    if (purse < kPurseShare * (m_cheapest > 0 ? m_cheapest : 50)) return false;
    engine::Ref<engine::SceneObject> shop = ScreenReader::findHittable("ShopButton");
    if (!shop || !autoplay.tapObject(*shop, "ShopButton for a lure")) return false;
    m_visiting = true;
    m_bought = false;
    m_tabTaps = 0;
    m_nextVisit = autoplay.frame() + kRevisitFrames;
    return true;
}

bool AutoplayItems::answerWindow(Autoplay& autoplay) {
    if (!m_visiting) return false;
    engine::Ref<engine::SceneObject> shop = ScreenReader::findShown("UIShopWindow");
    if (!shop) {
        // Closed (or never opened: a tutorial step took the tap).
        m_visiting = false;
        return false;
    }
    return answerShop(autoplay, *shop);
}

void AutoplayItems::endVisit(Autoplay& autoplay) {
    if (autoplay.closeWindow()) m_visiting = false;
}

bool AutoplayItems::answerShop(Autoplay& autoplay, const engine::SceneObject& window) {
    // Changing the bait asks first.
    if (autoplay.tapFirst({"BtnYes"})) return true;
    if (m_bought) {
        endVisit(autoplay);
        return true;
    }
    engine::Ref<engine::SceneObject> hooks;
    for (const auto& list : ScreenReader::shownUnder(window, "UIHookLayoutGroup")) hooks = list;
    if (!hooks) {
        // The shop opens on another tab: the items tab first.
        if (++m_tabTaps > kMaxTabTaps || !autoplay.tapFirst({"TabItem0"})) {
            if (m_tabTaps > kMaxTabTaps) endVisit(autoplay);
            else autoplay.pause(kTabTurnFrames / 2);
            return true;
        }
        autoplay.pause(kTabTurnFrames);
        return true;
    }
    const int64_t purse = AutoplayShopping::purse();
    engine::Ref<engine::SceneObject> best;
    std::string bestName;
    int64_t bestPrice = -1;
    m_cheapest = 0;
    for (const auto& card : ScreenReader::shownUnder(*hooks, "UIOptionItemLayoutGroupItem")) {
        // One lure is already on the hook: nothing to buy.
        if (!ScreenReader::shownUnder(*card, "EquippedPanel").empty()) {
            endVisit(autoplay);
            return true;
        }
        auto buy = ScreenReader::shownUnder(*card, "BtnBuy");
        if (buy.empty()) continue;
        const int64_t price = ScreenReader::numberIn(ScreenReader::textUnder(*buy.front()));
        if (price <= 0) continue;
        if (m_cheapest == 0 || price < m_cheapest) m_cheapest = price;
        if (price * kPurseShare > purse || price <= bestPrice || !ScreenReader::isHittable(*buy.front())) continue;
        best = buy.front();
        auto name = ScreenReader::shownUnder(*card, "TextName");
        bestName = name.empty() ? std::string("a lure") : ScreenReader::textUnder(*name.front());
        bestPrice = price;
    }
    if (!best) {
        endVisit(autoplay);
        return true;
    }
    m_bought = true;
    autoplay.memory().lureWanted = false;
    return autoplay.tapObject(*best, "buy " + bestName + " for " + std::to_string(bestPrice) + " gold");
}

}  // namespace tidewake
