#pragma once

#include "game/data/text/StringTableApplyerBase.h"

namespace tidewake {

// Puts the string-table text m_stringId into a UI text label on the same object when it starts.
class UIStringTableApplyer : public StringTableApplyerBase {
protected:
    std::string_view applierName() const override { return "UIStringTableApplyer"; }
};

}  // namespace tidewake
