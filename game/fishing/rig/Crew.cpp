/*
 * Keeps one crew model under this object and passes calls on to it. The equipped id goes from
 * initialize through setCrew, which disposes of the old model, to instantiateCrew, which looks up
 * the row, builds its template and stores the new model. The accessors check m_crewModel before
 * using it, except setCastingCallback, which relies on a model having been built first.
 */
#include "game/fishing/rig/Crew.h"

#include "engine/resources/Templates.h"
#include "framework/console/Console.h"
#include "game/data/enums/eTable.h"
#include "game/data/tables/CrewTable.h"
#include "game/data/tables/GameTableManager.h"

namespace tidewake {

void Crew::initialize(int32_t tableId) { setCrew(tableId); }

void Crew::setCrew(int32_t tableId) {
    Zelkor::Console::assert_(tableId > 0, "setCrew tableId {0}", tableId);
    if (tableId <= 0) return;
    if (CrewModel* model = m_crewModel.get()) model->Dispose();
    // Cleared before building because instantiateCrew returns early when the row or the template
    // is missing; the reference then stays empty instead of naming the disposed model.
    m_crewModel = {};
    instantiateCrew(tableId);
}

void Crew::instantiateCrew(int32_t tableId) {
    const GameTableManager& tables = GameTableManager::instance();
    const auto row = tables.getRow<CrewRow>(eTable::Crew, tableId);
    if (!row) return;
    const std::string path = tables.getResourceFullPath(row->resId());
    engine::Ref<engine::SceneObject> object = engine::instantiate(path, &transform());
    if (!object) return;
    m_crewModel = object->getComponent<CrewModel>();
    if (CrewModel* model = m_crewModel.get()) model->initialize();
}

engine::Ref<engine::Rigidbody> Crew::rodEndRigidbody() const {
    const CrewModel* model = m_crewModel.get();
    return model ? model->m_rodEndRigidbody : engine::Ref<engine::Rigidbody>();
}

void Crew::castingCallback(std::function<void()> callback) {
    if (CrewModel* model = m_crewModel.get()) model->m_castingCallback = std::move(callback);
}

void Crew::setCastingCallback(std::function<void()> callback) { m_crewModel->m_castingCallback = std::move(callback); }

void Crew::setAni(std::string_view name) {
    if (CrewModel* model = m_crewModel.get()) model->setAni(name);
}

std::string Crew::animationName() const {
    const CrewModel* model = m_crewModel.get();
    return model ? model->animationName() : std::string();
}

}  // namespace tidewake
