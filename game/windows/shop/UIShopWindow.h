#pragma once
// The store: option items, boats, crew and the special goods, one tab each. A main window made
// anew on every opening, so its lists are rebuilt from the tables and the player each time.

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/windows/tab/UIWindowTab.h"
#include "game/windows/base/UIGameWindow.h"
#include "game/windows/base/UIOpenRecords.h"
#include "game/windows/base/UIGameWindowCreateData.h"
#include "game/windows/list/UIBoatLayoutGroup.h"
#include "game/windows/list/UICrewLayoutGroup.h"
#include "game/windows/list/UIOptionItemLayoutGroup.h"
#include "game/windows/shop/UIShopLayoutGroup.h"
#include "game/windows/base/eShopTab.h"

namespace tidewake {

class UIShopWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;
    using UIGameWindow::initialize;

    // Authored (asserted when the component wakes).
    engine::Ref<UIWindowTab> m_tab;
    engine::Ref<UIOptionItemLayoutGroup> m_uiOptionItemLayoutGroup;
    engine::Ref<UIShopLayoutGroup> m_uiShopLayoutGroup;
    engine::Ref<UIBoatLayoutGroup> m_uiBoatLayoutGroup;
    engine::Ref<UICrewLayoutGroup> m_uiCrewLayoutGroup;

    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;
    void Dispose(bool disposing) override;
    // The goods list again.
    void refresh() override;
    // The tab bar ignores the tab already selected.
    void setTab(eShopTab tab);
    void refreshMarker();

    engine::Ref<UIOptionItemLayoutGroup> uiOptionItemLayoutGroup() const { return m_uiOptionItemLayoutGroup; }
    engine::Ref<UIShopLayoutGroup> uiShopLayoutGroup() const { return m_uiShopLayoutGroup; }
    engine::Ref<UIBoatLayoutGroup> uiBoatLayoutGroup() const { return m_uiBoatLayoutGroup; }
    engine::Ref<UICrewLayoutGroup> uiCrewLayoutGroup() const { return m_uiCrewLayoutGroup; }

    // The open shop window, if any (the refresh messages reach its lists through it).
    static engine::Ref<UIShopWindow> openWindow();

protected:
    void onAwake() override;
};

}  // namespace tidewake
