/*
 * Forwards the engine's first-frame and per-frame hooks to the virtual initialize and update, and
 * passes case changes and queries on to the state machine, which is null until a subclass makes
 * one.
 */
#include "framework/scene/Scene.h"

#include <exception>

namespace Zelkor {

void Scene::Dispose(bool disposing) {
    if (disposing) {
        // The UI root is disposed before the base part of this scene; an absent one is skipped.
        if (UIScene* ui = m_ui.get()) ui->Dispose(true);
    }
    DisposableBehaviour::Dispose(disposing);
}

void Scene::setStateMachineCase(int32_t type, const Args& args) {
    Console::assert_(m_stateMachine != nullptr, "m_stateMachine is null");
    if (m_stateMachine) m_stateMachine->setCase(type, args);
}

int32_t Scene::getCurStateMachineCase() const {
    Console::assert_(m_stateMachine != nullptr, "m_stateMachine is null");
    return m_stateMachine ? m_stateMachine->curType() : -1;
}

int32_t Scene::getOldStateMachineCase() const {
    Console::assert_(m_stateMachine != nullptr, "m_stateMachine is null");
    return m_stateMachine ? m_stateMachine->oldType() : -1;
}

void Scene::initialize() {
    if (UIScene* ui = m_ui.get()) ui->initialize();
}

void Scene::update() {
    if (m_stateMachine) m_stateMachine->update();
}

void Scene::onStart() {
    try {
        // A throw skips the rest of initialize, and nothing here runs it again.
        initialize();
    } catch (...) {
        Console::exception(std::current_exception());
    }
}

void Scene::onUpdate() {
    try {
        update();
    } catch (...) {
        Console::exception(std::current_exception());
    }
}

}  // namespace Zelkor
