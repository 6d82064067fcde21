#pragma once
// To "LoadData": where the player's state is read from again (the stored records on a reload,
// a restore record, or a cloud blob).

#include <string>

#include "framework/crypto/Bytes.h"
#include "framework/scene/LoadSceneData.h"

namespace tidewake {

class LoadDataLoadSceneData : public Zelkor::LoadSceneData {
public:
    Zelkor::Bytes data;
    std::string jsonData;  // read by nothing
    std::string restoreJsonData;
    bool isRestore = false;
    bool isReLoad = false;
};

}  // namespace tidewake
