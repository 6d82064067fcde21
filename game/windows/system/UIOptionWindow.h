#pragma once
// The options: music and effect switches, the version, privacy and social-page links, the game
// service's leaderboard and achievement screens, and cloud save and load.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/social/eSocialResult.h"
#include "game/windows/base/UIGameWindow.h"

namespace tidewake {

class UIOptionWindowCreateData : public UIGameWindowCreateData {
public:
    UIOptionWindowCreateData() {
        useBlockTouchToClose = true;
        useFade = true;
    }
};

class UIOptionWindow : public UIGameWindow {
public:
    using UIGameWindow::initialize;

    engine::Ref<engine::Image> m_imgBgmOn;
    engine::Ref<engine::Image> m_imgBgmOff;
    engine::Ref<engine::Image> m_imgSEOn;
    engine::Ref<engine::Image> m_imgSEOff;
    engine::Ref<engine::Text> m_textVersion;
    engine::Ref<engine::SceneObject> m_objGooglePanel;
    engine::Ref<engine::RectTransform> m_rectSoundPanel;
    engine::Ref<engine::Text> m_textFacebook;
    engine::Color m_soundActiveColor = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Color m_soundDeactiveColor = engine::Color(1.0f, 1.0f, 1.0f, 0.5f);

    void initialize(Zelkor::UIWindowCreateDataPtr createData) override;
    void onBgmOn();
    void onBgmOff();
    void onSEOn();
    void onSEOff();
    void onPrivacy();
    void onFaceBookLikeIt();
    void onLeaderboard();
    void onArchivement();
    // Asks (text 2045), then saves to the cloud behind the wait overlay.
    void onSave();
    void onLoad();
    void onLoginFacebook();
    // The camera's music source and the four switch images follow the settings.
    void updateSoundImage();
    // Asks the signed-in game service for the cloud save's time.
    void setSavedTime();
    // The toast for a cloud answer, or none.
    void sendMeesageByCloudSocialResult(eSocialResult result, bool isLoad);
    // The toast text id for a cloud answer; 0 for none.
    static int32_t cloudResultTextId(eSocialResult result, bool isLoad);
};

}  // namespace tidewake
