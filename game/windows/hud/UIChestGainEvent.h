#pragma once
// A found chest flying from the sea to its icon on the play HUD's chest strip.

#include <cstdint>
#include <string>

#include "engine/core/math/Vector3.h"
#include "framework/effect/ItemGainEvent.h"

namespace tidewake {

class UIChestGainEvent : public Zelkor::ItemGainEvent {
public:
    // startPos and destPos are world positions (the chest at sea, the HUD icon); itemType is
    // the chest's table id. The done action runs also when no icon can fly.
    static void create(engine::Vector3 startPos, engine::Vector3 destPos, int32_t itemType, int32_t eventcount,
                       DoneCallback doneCallback);

protected:
    // 160 or -160 degrees: the curve's control point lies behind the line of flight.
    float getCenterPositionAngle() override;
    // A pooled chest image under the play HUD's gain holder; none outside "Play".
    engine::Ref<Zelkor::BasePool> createItemObject(int32_t itemType, const std::string& poolName) override;
};

}  // namespace tidewake
