#pragma once

#include "game/data/text/StringTableApplyerBase.h"

namespace tidewake {

// Puts the string-table text m_stringId into a scene text mesh (the engine's Text serves as the
// text mesh) on the same object when it starts.
class TextMeshStringTableApplyer : public StringTableApplyerBase {
protected:
    std::string_view applierName() const override { return "TextMeshStringTableApplyer"; }
};

}  // namespace tidewake
