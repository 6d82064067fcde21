#pragma once
// A pooled text that rises over the play HUD and fades in and out (a bait hit, a chest taken,
// a fish that follows); it returns to its pool at the end, on unscaled time.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Args.h"
#include "game/services/pool/GameBasePool.h"

namespace tidewake {

class UITriggerTextEffect : public GameBasePool {
public:
    using GameBasePool::Dispose;

    enum class Type : int32_t { Fishing = 0, Damage = 1 };

    // Authored.
    engine::Ref<engine::Text> m_text;

    // Drawn under its siblings; rises to y 50 in 2 s (Fishing) or 30 in 1 s (Damage) while
    // fading in and out; back in its pool when the fade ends.
    void initialize(Type type, const std::string& text);
    // Pops one from the pool under the play HUD's text holder and starts it; nothing outside
    // "Play" or from an empty pool. args format the text when there are any.
    static void pop(std::string_view poolName, Type type, const std::string& text, const Zelkor::Args& args);

protected:
    void onAwake() override;

private:
    engine::Ref<engine::RectTransform> m_rectText;
    engine::Vector2 m_defaultPos;
};

}  // namespace tidewake
