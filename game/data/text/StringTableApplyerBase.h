#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace tidewake {

// What the two string-table appliers share: the authored string id, put into the text label on
// the same object when the component starts.
class StringTableApplyerBase : public engine::Behaviour {
public:
    // Sets the label's text to StringHelper::get(m_stringId); a missing label is asserted and
    // nothing is set.
    void applyString();

    int32_t stringId() const { return m_stringId; }
    // Authored: the string id shown.
    void setStringId(int32_t id) { m_stringId = id; }

protected:
    // The concrete class's name, for the missing-label assertion.
    virtual std::string_view applierName() const = 0;
    void onStart() override { applyString(); }

private:
    int32_t m_stringId = 0;
};

}  // namespace tidewake
