#pragma once
// The debug panel: sets gold, rod power, line length and bait size from input fields. It
// exists only while the debug settings' debug mode is on; otherwise it removes itself.

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"

namespace tidewake {

class UICheat : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> m_objCheatPanel;
    engine::Ref<engine::InputField> m_goldInputField;
    engine::Ref<engine::InputField> m_powerInputField;
    engine::Ref<engine::InputField> m_lengthInputField;
    engine::Ref<engine::InputField> m_gradeInputField;

    // Shows the panel when hidden, hides it when shown.
    void onClickDropUpButton();
    // A whole number of 0 or more becomes the gold.
    void onEndEditGold(const std::string& text);
    // A 32-bit integer becomes the rod power until the status is next recomputed.
    void onEndEditPower(const std::string& text);
    // A number from 3 to 50 becomes the line length.
    void onEndEditLength(const std::string& text);
    // An integer from 0 to 4 (Huge) becomes the bait size.
    void onEndEditBaitGrade(const std::string& text);

    // Whole-text parses (surrounding white space allowed); none for anything else.
    static std::optional<int64_t> parseInt64(const std::string& text);
    static std::optional<float> parseFloat(const std::string& text);

protected:
    void onAwake() override;
    void onStart() override;
};

}  // namespace tidewake
