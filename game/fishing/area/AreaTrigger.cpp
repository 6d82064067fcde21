// Areas of the sea the boat enters: start, port, the end of a move.
#include "game/fishing/area/AreaTrigger.h"

#include "framework/console/Console.h"
#include "game/services/names/eTag.h"

namespace tidewake {

void AreaTrigger::onAwake() { Zelkor::Console::assert_(static_cast<bool>(m_boxCollider)); }

engine::Bounds AreaTrigger::bounds() const {
    if (const engine::BoxCollider* box = m_boxCollider.get()) return box->bounds();
    return {};
}

void AreaTrigger::showAreaTitle(eAreaType areaType) {
    if (s_titleShower) s_titleShower(areaType);
}

void AreaTrigger::onTriggerEnter(engine::Collider& other) {
    if (other.compareTag(eTag::Boat)) showAreaTitle(eAreaType::Port);
}

void AreaTrigger::onTriggerExit(engine::Collider& other) {
    if (other.compareTag(eTag::Boat)) showAreaTitle(eAreaType::Sea);
}

}  // namespace tidewake
