#pragma once
// The agreement panel of the front scene: accepting stores the preference "Prol" = 1 and hides
// the panel; declining leaves both as they are. Its methods are bound to the panel's controls.
// Accepted at an earlier start, the panel hides itself when it starts.

#include "engine/core/Behaviour.h"

namespace tidewake {

class SerProl : public engine::Behaviour {
public:
    static constexpr const char* PrefKey = "Prol";

    // Accept: "Prol" = 1 (committed at once), then the panel's own object hides.
    void Btn();
    // Decline; does nothing.
    void NoBtn() {}
    // Does nothing.
    void ShowBannerad() {}
    // Loads the scene at build position 1.
    void Loading();

    // The value read when the panel started (0 when absent).
    int32_t prol() const { return m_prol; }

protected:
    void onStart() override;

private:
    int32_t m_prol = 0;
};

}  // namespace tidewake
