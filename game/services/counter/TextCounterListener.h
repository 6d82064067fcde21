#pragma once
// A text that follows the roll-ups of its kind: registers with TextCounterManager when it wakes
// (the kind is its class name) and shows each rolled value.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace tidewake {

class TextCounterListener : public engine::Behaviour {
public:
    // The text on the same object, taken when the component wakes.
    engine::Ref<engine::Text> m_text;

    // Shows the value in the float's default text form.
    virtual void setCount(float count);
    // The kind: the listener's class name without its namespace ("GoldTextCounterListener").
    std::string kindName() const;

protected:
    TextCounterListener() = default;
    void onAwake() override;
};

}  // namespace tidewake
