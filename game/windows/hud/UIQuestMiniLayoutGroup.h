#pragma once
// The play HUD's small quest list: one entry, the running normal quest.

#include "game/windows/layout/UILayoutGroup.h"

namespace tidewake {

class UIQuestMiniLayoutGroup : public UILayoutGroup {
public:
    using UILayoutGroup::Dispose;
    using UILayoutGroup::initialize;

    // The list set-up, then addItems().
    void initialize(UILayoutGroupCreateDataPtr createData) override;
    // One item per quest slot in order, the hard slot skipped.
    void addItems();
};

}  // namespace tidewake
