#pragma once
// The fish catalogue: every active fish grouped by size, with the caught count.

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/windows/layout/UILayoutGroup.h"

namespace tidewake {

class UICatalogLayoutGroup : public UILayoutGroup {
public:
    // Authored.
    engine::Ref<engine::Text> m_textCatalogCount;

    void initialize(UILayoutGroupCreateDataPtr createData) override;
    void addItems();
};

}  // namespace tidewake
