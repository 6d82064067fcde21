#pragma once
// A step that loads a scene with a record for it; subclasses do the loading and report it.

#include <string>
#include <utility>

#include "framework/loading/LoadingItem.h"
#include "framework/scene/LoadSceneData.h"

namespace Zelkor {

class LoadingItemLoadScene : public LoadingItem {
public:
    LoadingItemLoadScene(std::string sceneName, LoadSceneDataPtr loadSceneData)
        : m_sceneName(std::move(sceneName)), m_loadSceneData(std::move(loadSceneData)) {}

protected:
    const std::string& sceneName() const { return m_sceneName; }
    const LoadSceneDataPtr& loadSceneData() const { return m_loadSceneData; }

private:
    std::string m_sceneName;
    LoadSceneDataPtr m_loadSceneData;
};

}  // namespace Zelkor
