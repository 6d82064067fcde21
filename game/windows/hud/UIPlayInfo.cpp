/*
 * Reads the hold count and its maximum from the user's data and writes them to a text and a gauge,
 * and opens the shop and hold windows from button handlers. Nothing here watches the count, so the
 * display is as fresh as the last refresh().
 */
#include "game/windows/hud/UIPlayInfo.h"

#include <memory>

#include "engine/text/Formatter.h"
#include "framework/console/Console.h"
#include "game/player/user/User.h"
#include "game/windows/base/GameUIManager.h"
#include "game/windows/base/UIGameWindowCreateData.h"
#include "game/windows/base/UIOpenRecords.h"

namespace tidewake {

void UIPlayInfo::initialize() {
    Zelkor::Console::assert_(m_carryGauge.isValid(), "m_carryGauge is null");
    Zelkor::Console::assert_(m_carryText.isValid(), "m_carryText is null");
    refresh();
}

void UIPlayInfo::refresh() { refreshCarry(); }

// With 15 of 20 held the text is "15/20" and the gauge gets 0.75. The cast to float comes before
// the division, as an integer division would give 0 for anything below the maximum.
void UIPlayInfo::refreshCarry() {
    User& user = User::instance();
    const int32_t count = user.userCarry().count();
    const int32_t max = user.userStatus().maxCarry();
    if (engine::Text* text = m_carryText.get()) text->setText(engine::format("{0}/{1}", count, max));
    // A zero maximum (no status yet) shows an empty gauge rather than a division by zero.
    if (engine::Image* gauge = m_carryGauge.get())
        gauge->setFillAmount(max > 0 ? static_cast<float>(count) / static_cast<float>(max) : 0.0f);
}

void UIPlayInfo::onOpenShopWindow() {
    auto data = std::make_shared<UIShopWindowCreateData>();
    // The record holds the tab as a plain integer, hence the cast from the enum.
    data->tabId = static_cast<int32_t>(eShopTab::Special);
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance()) windows->openShopWindow(data);
}

void UIPlayInfo::onOpenCarryWindow() {
    if (engine::Ref<GameUIManager> windows = GameUIManager::instance())
        windows->openCarryWindow(std::make_shared<UIGameWindowCreateData>());
}

}  // namespace tidewake
