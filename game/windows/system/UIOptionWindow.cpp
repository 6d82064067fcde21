#include "game/windows/system/UIOptionWindow.h"

#include <memory>
#include <string>

#include "engine/device/Application.h"
#include "engine/render/Camera.h"
#include "framework/system/ApplicationHelper.h"
#include "game/data/enums/eString.h"
#include "game/data/save/GameConstants.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/text/StringHelper.h"
#include "game/player/user/User.h"
#include "game/fishing/camera/BoxBlur.h"
#include "game/services/loading/GameLoadingContainer.h"
#include "game/services/loading/GameLoadingItem.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/messages/MsgYesNoMessageWindow.h"
#include "game/services/social/GameSocialGoogle.h"
#include "game/services/social/GameSocialManager.h"
#include "game/windows/base/GameUIManager.h"

namespace tidewake {

namespace {

// Gives an empty Ref when there is no social manager, so callers need only one test for both a
// missing manager and a missing platform.
engine::Ref<GameSocialGoogle> google() {
    engine::Ref<GameSocialManager> social = GameSocialManager::instance();
    return social ? social->google() : engine::Ref<GameSocialGoogle>();
}

void setColor(const engine::Ref<engine::Image>& image, engine::Color color) {
    if (engine::Image* i = image.get()) i->setColor(color);
}

}  // namespace

// The base window is set up first; then the switches are drawn from the stored settings, so they
// are right before the first tap.
void UIOptionWindow::initialize(Zelkor::UIWindowCreateDataPtr createData) {
    UIGameWindow::initialize(createData);
    updateSoundImage();
    setSavedTime();
    if (engine::Text* version = m_textVersion.get()) version->setText("ver " + engine::Application::version());
    if (engine::SceneObject* panel = m_objGooglePanel.get()) panel->setActive(true);
}

// Safe to call at any time after a setting changes, since it reads both flags afresh and keeps no
// state of its own.
void UIOptionWindow::updateSoundImage() {
    const UserInfo& info = User::instance().userInfo();
    // A missing camera or blur (another scene, or the blur left out) only skips the switch.
    if (engine::Ref<engine::Camera> camera = engine::Camera::main())
        if (engine::Ref<BoxBlur> blur = camera->getComponent<BoxBlur>()) blur->OnOffSource();
    const bool bgm = info.isActiveBgm();
    // The on and off images of a pair always get opposite colors: with music on, the on image
    // takes the active color and the off image the inactive one, which by default is the same
    // white at half alpha.
    setColor(m_imgBgmOn, bgm ? m_soundActiveColor : m_soundDeactiveColor);
    setColor(m_imgBgmOff, bgm ? m_soundDeactiveColor : m_soundActiveColor);
    const bool se = info.isActiveSE();
    setColor(m_imgSEOn, se ? m_soundActiveColor : m_soundDeactiveColor);
    setColor(m_imgSEOff, se ? m_soundDeactiveColor : m_soundActiveColor);
}

void UIOptionWindow::onBgmOn() {
    // The flag is stored before the redraw, because updateSoundImage reads it back from the user's
    // info. The other three switch handlers keep the same order.
    User::instance().userInfo().setIsActiveBgm(true);
    updateSoundImage();
}

void UIOptionWindow::onBgmOff() {
    User::instance().userInfo().setIsActiveBgm(false);
    updateSoundImage();
}

void UIOptionWindow::onSEOn() {
    User::instance().userInfo().setIsActiveSE(true);
    updateSoundImage();
}

void UIOptionWindow::onSEOff() {
    User::instance().userInfo().setIsActiveSE(false);
    updateSoundImage();
}

void UIOptionWindow::onPrivacy() { Zelkor::ApplicationHelper::openUrl(GameSettings::instance().app().privacyUrl); }

void UIOptionWindow::onFaceBookLikeIt() { Zelkor::ApplicationHelper::openUrl(GameConstants::FacebookUrl); }

// The screens open through the platform's own service calls; the game service's wrappers of the
// same name only sign in and report, they open nothing.
void UIOptionWindow::onLeaderboard() {
    if (engine::Ref<GameSocialGoogle> platform = google()) platform->SocialGoogleApple::showLeaderboardUI();
}

void UIOptionWindow::onArchivement() {
    if (engine::Ref<GameSocialGoogle> platform = google()) platform->SocialGoogleApple::showAchievementsUI();
}

void UIOptionWindow::setSavedTime() {
    engine::Ref<GameSocialGoogle> platform = google();
    // The time is asked for only while logged in; without a platform or a login this does nothing.
    if (platform && platform->isLoggedIn()) platform->getSavedDataTime([](int64_t) {});
}

void UIOptionWindow::onSave() {
    // The answer to the question and the cloud result both arrive after this method has returned,
    // so the callbacks carry a Ref to the window instead of a bare this.
    engine::Ref<UIOptionWindow> self(this);
    GameMsgManager::post<MsgYesNoMessageWindow>(
        StringHelper::get(eString::MsgAskSave),
        [self] {
            // The platform is looked up when the player agrees, not when the question is posted,
            // so a platform lost in between ends the save here.
            engine::Ref<GameSocialGoogle> platform = google();
            if (!platform) return;
            auto container = std::make_shared<GameLoadingContainer>();
            auto item = std::make_shared<GameLoadingItem>();
            // The item joins the container before the start, and the container starts before the
            // cloud call, so the wait is already under way when the answer comes.
            container->add(item);
            container->start();
            platform->saveToCloud([self, item](eSocialResult result) {
                // The item is marked done whether or not the window still lives; only the toast
                // and the time request inside depend on the window.
                item->done([self, result] {
                    if (!self) return;
                    self->sendMeesageByCloudSocialResult(result, false);
                    self->setSavedTime();
                });
            });
        },
        nullptr, nullptr, false, false, 0, 0.0f);
}

// Unlike onSave, this posts no question and starts no loading container of its own. The result
// goes through the same toast and time request, with isLoad true to pick the texts for loading.
void UIOptionWindow::onLoad() {
    engine::Ref<GameSocialGoogle> platform = google();
    if (!platform) return;
    engine::Ref<UIOptionWindow> self(this);
    platform->loadFromCloud([self](eSocialResult result) {
        if (!self) return;
        self->sendMeesageByCloudSocialResult(result, true);
        self->setSavedTime();
    });
}

// Only Fail and Success depend on the direction: a failed save gives 2041 and a failed load 2043.
// A successful load gives 0, as does any result without a case, and the caller then shows no
// toast.
int32_t UIOptionWindow::cloudResultTextId(eSocialResult result, bool isLoad) {
    switch (result) {
        case eSocialResult::Fail: return isLoad ? 2043 : 2041;
        case eSocialResult::Success: return isLoad ? 0 : 2040;
        case eSocialResult::InternetReachable: return 2065;
        case eSocialResult::NotLogin: return 2050;
        case eSocialResult::NoCloudData: return 2048;
        default: return 0;
    }
}

void UIOptionWindow::sendMeesageByCloudSocialResult(eSocialResult result, bool isLoad) {
    const int32_t textId = cloudResultTextId(result, isLoad);
    if (textId <= 0) return;
    if (engine::Ref<GameUIManager> ui = GameUIManager::instance()) ui->openToastWindow(StringHelper::get(textId));
}

void UIOptionWindow::onLoginFacebook() {
    if (engine::Application::internetReachability() != engine::Reachability::NotReachable) return;
    if (engine::Ref<GameUIManager> ui = GameUIManager::instance())
        ui->openToastWindow(StringHelper::get(eString::MsgNotConnectNetWork));
}

}  // namespace tidewake
