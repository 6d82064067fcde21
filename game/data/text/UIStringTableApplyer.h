#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace tidewake {

// Puts the string-table text m_stringId into a UI text label on the same object when it starts.
class UIStringTableApplyer : public engine::Behaviour {
public:
    // Sets the label's text to StringHelper::get(m_stringId); a missing label is asserted and
    // nothing is set.
    void applyString();

    int32_t stringId() const { return m_stringId; }
    // Authored: the string id shown.
    void setStringId(int32_t id) { m_stringId = id; }

protected:
    void onStart() override { applyString(); }

private:
    int32_t m_stringId = 0;
};

}  // namespace tidewake
