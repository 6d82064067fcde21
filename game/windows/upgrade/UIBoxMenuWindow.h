#pragma once
// The gear box: one tab, the upgrade list of rod, fishing line and reel. A main window made anew
// on each opening.

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/windows/tab/UIWindowTab.h"
#include "game/windows/base/UIGameWindow.h"
#include "game/windows/base/UIOpenRecords.h"
#include "game/windows/base/UIGameWindowCreateData.h"
#include "game/windows/upgrade/UIUpgradeLayoutGroup.h"
#include "game/windows/base/eBoxMenuTab.h"

namespace tidewake {

class UIBoxMenuWindow : public UIGameWindow {
public:
    using UIGameWindow::Dispose;
    using UIGameWindow::initialize;

    // Authored (asserted when the component wakes).
    engine::Ref<UIWindowTab> m_tab;
    engine::Ref<UIUpgradeLayoutGroup> m_uiUpgradeLayoutGroup;

    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;
    void Dispose(bool disposing) override;
    void setTab(eBoxMenuTab tab);
    void refreshMarker();

    engine::Ref<UIUpgradeLayoutGroup> uiUpgradeLayoutGroup() const { return m_uiUpgradeLayoutGroup; }

protected:
    void onAwake() override;
};

}  // namespace tidewake
