#pragma once

#include <type_traits>

#include "content/shell/ShellBuild.h"
#include "engine/core/World.h"

namespace tidewake::content {

template <class S, class U>
engine::Ref<S> makeSceneObject(const std::string& name, engine::Ref<engine::SceneObject> rootCanvas) {
    engine::Ref<engine::SceneObject> root = engine::World::createObject(name);
    engine::Ref<S> scene = root->template addComponent<S>();
    if constexpr (!std::is_void_v<U>) {
        engine::Ref<engine::SceneObject> ui = makeStretched("UI" + name, rootCanvas);
        scene->setUI(ui->template addComponent<U>());
    }
    return scene;
}

}  // namespace tidewake::content
