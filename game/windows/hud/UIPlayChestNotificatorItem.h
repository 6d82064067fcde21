#pragma once
// One chest on the play HUD: closed or open icon; a tap opens it (with the opening animation)
// or shows what it holds.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/windows/layout/UILayoutGroupItem.h"

namespace tidewake {

class UIPlayChestNotificatorItemCreateData : public UILayoutGroupItemCreateData {
public:
    int32_t uid = 0;
    // eChest: Silver 1, Gold 2.
    int32_t tableId = 0;
};

class UIPlayChestNotificatorItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;
    using UILayoutGroupItem::initialize;

    // Authored.
    engine::Ref<engine::Image> m_closeIcon;
    engine::Ref<engine::Image> m_openIcon;
    engine::Ref<engine::CanvasGroup> m_canvsGroup;
    engine::Ref<engine::Button> m_button;

    void initialize(UILayoutGroupItemCreateDataPtr createData) override;
    // Open icon (a gold reward's sprite) for an opened chest, closed icon otherwise.
    void refresh() override;
    // The chest flies in from pos (world) to the closed icon; the icon shows when it lands.
    void runGainEvent(engine::Vector3 pos);
    // Opened: the chest info window. Closed: the opening, then it counts as opened and the
    // chest info shows.
    void onClick() override;

    int32_t uid() const { return m_uid; }
    int32_t tableId() const { return m_tableId; }
    bool interactable() const;
    void setInteractable(bool value);

protected:
    void onAwake() override;

private:
    engine::Routine coGainEvent(engine::Vector3 pos);

    int32_t m_uid = 0;
    int32_t m_tableId = 0;
};

}  // namespace tidewake
