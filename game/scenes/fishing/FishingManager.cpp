// Fishing in the play scene: the fishing manager and its state machine, which drive the rig, maps, camera and HUD.
#include "game/scenes/fishing/FishingManager.h"

#include "framework/console/Console.h"
#include "game/player/user/User.h"

namespace tidewake {

namespace {
constexpr float kCastMinDistance = 5.0f;  // the shortest cast lands this far ahead of the boat
}  // namespace

// The machine exists from construction but has no states until initialize, because the states'
// constructors read the player and the dummies from this manager.
FishingManager::FishingManager() : m_stateMachine(std::make_unique<FishingStateMachine>()) {}

void FishingManager::onAwake() {
    Zelkor::Console::assert_(m_player.isValid(), "m_player is null");
    Zelkor::Console::assert_(m_castingStartPointDummy.isValid(), "m_castingStartPointDummy is null");
    Zelkor::Console::assert_(m_castingEndPointDummy.isValid(), "m_castingEndPointDummy is null");
    Zelkor::Console::assert_(m_moveEndAreaTrigger.isValid(), "m_moveEndAreaTrigger is null");
    Zelkor::Console::assert_(m_portAreaTrigger.isValid(), "m_portAreaTrigger is null");
}

void FishingManager::initialize() {
    m_player->initialize();
    m_stateMachine->initialize(*this);
    refreshMoveEndAreaTrigger();
}

void FishingManager::refreshMoveEndAreaTrigger() {
    // Reads a value that UserStatus::calculate derives from the boat's row, so after a change of
    // boat calculate has to run before this.
    const float move = User::instance().userStatus().boatMove();
    engine::Transform& marker = m_moveEndAreaTrigger->transform();
    marker.setPosition({move, 0.0f, marker.position().z});
    // The player keeps its own copy of the limit, so the marker and this value must be set
    // together or the boat would stop somewhere other than the marker shows.
    m_player->setMoveEndPosX(move);
}

void FishingManager::resetEndCastingPointDummy() {
    engine::Transform& dummy = *m_castingEndPointDummy;
    const engine::Vector3 p = dummy.position();
    // Sets an absolute x, which drops the distance added by the previous cast: with the player at
    // x 12 the dummy returns to 17, however far it was thrown before.
    dummy.setPosition({m_player->position().x + kCastMinDistance, p.y, p.z});
}

void FishingManager::setStateCase(FishingStateMachine::eCase state, const Zelkor::Args& args) {
    m_stateMachine->setCase(static_cast<int32_t>(state), args);
}

int32_t FishingManager::getCurStateCase() const { return m_stateMachine->curType(); }
int32_t FishingManager::getOldStateCase() const { return m_stateMachine->oldType(); }

void FishingManager::update() {
    // The state runs first, so whatever it changes on the rig is already in place for the rig's
    // update in the same frame.
    m_stateMachine->update();
    m_player->update();
}

void FishingManager::fixedUpdate() { m_player->fixedUpdate(); }

}  // namespace tidewake
