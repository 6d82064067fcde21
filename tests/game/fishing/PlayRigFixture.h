#pragma once
// The fishing manager from its template on a new player's gear (row 1 boat and angler), with the
// play camera, the sound and pool services, and the manager initialised as the play scene does.
// step() runs one frame with the play scene's calls: the manager in the update phase.

#include <algorithm>

#include "content/fishing/RigTemplates.h"
#include "engine/resources/Templates.h"
#include "game/player/user/User.h"
#include "game/fishing/camera/CameraController.h"
#include "game/scenes/fishing/FishingManager.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/pool/GamePoolManager.h"
#include "game/services/sound/SoundManager.h"
#include "tests/game/fishing/FishingTest.h"

namespace fishing_test {

class PlayRigFixture : public FishingTest {
protected:
    void SetUp() override {
        FishingTest::SetUp();
        engine::instantiate(std::string_view("Manager/ResourceManager"));
        sound = engine::instantiate(std::string_view("Manager/SoundManager"))->getComponent<tidewake::SoundManager>();
        sound->initialize();
        pools = engine::instantiate(std::string_view("Manager/GamePoolManager"))->getComponent<tidewake::GamePoolManager>();
        pools->initialize();
        tidewake::GameMsgManager::instance()->initialize();
        tidewake::User::instance().initialize();
        status().calculate();
        camera = engine::instantiate(tidewake::content::kPlayCameraPath)->getComponent<tidewake::CameraController>();
        camera->initialize();
        fishing = engine::instantiate(tidewake::content::kFishingPath)->getComponent<tidewake::FishingManager>();
        fishing->initialize();
        player = fishing->player();
        hook = player->fishHook();
    }
    static tidewake::UserStatus& status() { return tidewake::User::instance().userStatus(); }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            fishing->update();
        }
    }
    int32_t state() const { return fishing->getCurStateCase(); }
    // Effect speakers playing that sound now.
    int playing(int32_t resId) const {
        const auto& speakers = sound->seSpeakers();
        return static_cast<int>(std::count_if(speakers.begin(), speakers.end(),
                                              [&](const auto& s) { return s->m_resId == resId && s->isPlaying(); }));
    }

    engine::Ref<tidewake::SoundManager> sound;
    engine::Ref<tidewake::GamePoolManager> pools;
    engine::Ref<tidewake::CameraController> camera;
    engine::Ref<tidewake::FishingManager> fishing;
    engine::Ref<tidewake::Player> player;
    engine::Ref<tidewake::FishHook> hook;
};

}  // namespace fishing_test
