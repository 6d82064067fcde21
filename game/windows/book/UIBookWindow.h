#pragma once
// The book: the quest board, the fish catalogue and the map list, one tab each. A main window
// made anew on each opening.

#include <cstdint>

#include "engine/core/Ref.h"
#include "game/windows/tab/UIWindowTab.h"
#include "game/windows/base/UIGameWindow.h"
#include "game/windows/base/UIOpenRecords.h"
#include "game/windows/base/UIGameWindowCreateData.h"
#include "game/windows/book/UICatalogLayoutGroup.h"
#include "game/windows/book/UIMapLayoutGroup.h"
#include "game/windows/book/UIQuestLayoutGroup.h"
#include "game/windows/base/eBookTab.h"

namespace tidewake {

class UIBookWindow : public UIGameWindow {
public:
    using UIGameWindow::initialize;
    using UIGameWindow::onClose;

    // Authored (the lists are asserted when the component wakes).
    engine::Ref<UIWindowTab> m_tab;
    engine::Ref<UIQuestLayoutGroup> m_uiQuestLayoutGroup;
    engine::Ref<UICatalogLayoutGroup> m_uICatalogLayoutGroup;
    engine::Ref<UIMapLayoutGroup> m_uiMapLayoutGroup;

    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;
    void onClose() override { UIGameWindow::onClose(); }
    void setTab(eBookTab tab);
    void refreshMarker();

    engine::Ref<UIQuestLayoutGroup> uiQuestLayoutGroup() const { return m_uiQuestLayoutGroup; }
    engine::Ref<UICatalogLayoutGroup> uiCatalogLayoutGroup() const { return m_uICatalogLayoutGroup; }
    engine::Ref<UIMapLayoutGroup> uiMapLayoutGroup() const { return m_uiMapLayoutGroup; }

protected:
    void onAwake() override;
};

}  // namespace tidewake
