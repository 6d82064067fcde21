#pragma once
// "Logo": brings up the managers, the tables and the player's state, asks the store for a newer
// version and then loads "Play" behind the scene overlay, once. A failure on the way is logged
// at error level and shown, never a silent stop.

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "framework/system/AndroidVersionChecker.h"
#include "game/services/scene/GameScene.h"

namespace tidewake {

class LogoScene : public GameScene {
public:
    // Authored.
    engine::Ref<Zelkor::AndroidVersionChecker> m_androidVersionChecker;

    bool isVersionChecked() const { return m_isVersionChecked; }
    // The version check's answer: an offer (text 2105) or straight on to "Play".
    void onVersionChecked(bool needUpdate, const std::optional<std::string>& playStoreVersion);
    // Loads "Play" behind the scene overlay; nothing after the first time.
    void loadScene();

protected:
    void onAwake() override;
    void initialize() override;

private:
    // The start-up steps before the version check; throws what a step throws.
    void initializeManagersAndState();
    // Logs a start-up failure at error level and shows it to the player.
    static void reportStartFailure(const std::string& cause);

    bool m_isVersionChecked = false;
};

}  // namespace tidewake
