#include "game/fishing/area/AreaTrigger.h"

#include "framework/console/Console.h"

namespace tidewake {

namespace {
constexpr const char* kBoatTag = "Boat";
}

void AreaTrigger::onAwake() { Zelkor::Console::assert_(static_cast<bool>(m_boxCollider)); }

engine::Bounds AreaTrigger::bounds() const {
    if (const engine::BoxCollider* box = m_boxCollider.get()) return box->bounds();
    return {};
}

void AreaTrigger::showAreaTitle(eAreaType areaType) {
    (void)areaType;
    // PlayScene (play state Intro test) and UIAreaTitle::run are not on main yet.
}

void AreaTrigger::onTriggerEnter(engine::Collider& other) {
    if (other.compareTag(kBoatTag)) showAreaTitle(eAreaType::Port);
}

void AreaTrigger::onTriggerExit(engine::Collider& other) {
    if (other.compareTag(kBoatTag)) showAreaTitle(eAreaType::Sea);
}

}  // namespace tidewake
