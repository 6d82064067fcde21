#pragma once
// One slot of the aquarium's fish list: the fish's icon and size stars, and a gauge of the time
// left before the fish stops earning. A tap on a slot with a fish offers to sell it.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/user/UserAquarium.h"
#include "game/windows/layout/UILayoutGroupItem.h"

namespace tidewake {

class ScheduleWork;

class UIAquariumFishLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    int32_t aquariumId = 0;
    int32_t slotId = 0;
    UserAquarium::Slot aquariumSlot;
};

class UIAquariumFishLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;
    using UILayoutGroupItem::initialize;

    // Seconds of the sold slot's fade and rise, and how far it rises (canvas units).
    static constexpr float kSoldTime = 0.25f;
    static constexpr float kSoldRise = 40.0f;
    // Alpha of a slot whose fish no longer earns.
    static constexpr float kEndedAlpha = 0.35f;

    // Authored.
    engine::Ref<engine::Image> m_fishIcon;
    std::vector<engine::Ref<engine::Image>> m_imgStars;
    engine::Ref<engine::Image> m_imgGaugeBg;
    engine::Ref<engine::Image> m_imgGauge;
    engine::Ref<engine::RectTransform> m_rectPanel;

    // The record must be a UIAquariumFishLayoutGroupItemCreateData; starts the gauge.
    void initialize(UILayoutGroupItemCreateDataPtr createData) override;
    // Keeps the slot, finds its fish's end timer and shows the slot.
    void refreshByData(const UIAquariumFishLayoutGroupItemCreateData& createData);
    // Icon, gauge background and stars of the slot's fish (all hidden for an empty slot).
    void refresh() override;
    // With a fish: the sell window for it.
    void onClick() override;

    int32_t aquariumId() const { return m_aquariumId; }
    int32_t slotId() const { return m_slotId; }
    const UserAquarium::Slot* aquariumSlot() const { return m_hasSlot ? &m_aquariumSlot : nullptr; }
    // The fish's end-timer work while the gauge follows it, else null. Looked up by the fish's
    // uid each time: the scheduler may drop the work at any pass.
    ScheduleWork* scheduleWork() const;

protected:
    void onUpdate() override;

private:
    // One frame of the gauge: 1 - progress while the work runs; an empty gauge drops it.
    void updateGauge();
    // The sale of the fish this item showed, when the player said yes.
    static void sell(engine::Ref<UIAquariumFishLayoutGroupItem> item, int32_t aquariumId, int32_t slotId,
                     UserAquarium::Slot slot);
    // The sold slot fades and rises, then the list rebuilds without it.
    void playSold();

    int32_t m_aquariumId = 0;
    int32_t m_slotId = 0;
    UserAquarium::Slot m_aquariumSlot;
    bool m_hasSlot = false;
    // The uid whose end work the gauge follows; 0 once there is none.
    int32_t m_scheduleWorkUid = 0;
};

}  // namespace tidewake
