#pragma once
// One equipped option item on the play HUD: its icon, hidden while the slot is empty.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/data/enums/eAbilityType.h"
#include "game/windows/layout/UILayoutGroupItem.h"

namespace tidewake {

class UIEquippedOptionItemLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    eAbilityType type = eAbilityType::None;
    int32_t tableId = 0;
};

class UIEquippedOptionItemLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;
    using UILayoutGroupItem::initialize;

    // Authored.
    engine::Ref<engine::Image> m_imgItemIcon;
    engine::Ref<engine::Image> m_imgCount;

    void initialize(UILayoutGroupItemCreateDataPtr createData) override;
    // An id above 0 shows the option item's sprite; else the icon hides.
    void refresh() override;
    // Another item in this slot (0: none).
    void refreshData(int32_t tableId);
    // The box menu, in any fishing state.
    void onClick() override;

    eAbilityType type() const { return m_type; }
    int32_t tableId() const { return m_tableId; }

protected:
    void onAwake() override;

private:
    int32_t m_tableId = 0;
    eAbilityType m_type = eAbilityType::None;
};

}  // namespace tidewake
