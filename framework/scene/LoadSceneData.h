#pragma once
// The record one scene hands to the next through the scene manager; each target scene derives
// its own.

#include <memory>

namespace Zelkor {

class LoadSceneData {
public:
    virtual ~LoadSceneData() = default;
};

using LoadSceneDataPtr = std::shared_ptr<LoadSceneData>;

}  // namespace Zelkor
