/*
 * Checks a sound manager that plays one music track on its own source and spreads effects over a
 * fixed set of sources. The test subclass decides by id which sounds loop and where clips live,
 * and its two flags act as the system-wide hold on effects or music. A counting clip loader shows
 * when a request was refused before any load. Effect sources are handed over in a known order, so
 * the tests can tell which one was picked.
 */
#include "framework/manager/SoundManager.h"

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "tests/support/EngineTest.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::Ref;

namespace {

// Ids 1..9 loop when odd; clips live at "Sound/<id>"; id 99 has no clip.
class TestSound : public Zelkor::SoundManager<TestSound> {
public:
    bool pauseEffect = false;
    bool pauseBgm = false;
    // Consulted when a sound is requested. It is separate from setPauseEffect(), which acts on
    // sources that are already playing.
    bool isSystemPauseEffect() override { return pauseEffect; }
    bool isSystemPauseBgm() override { return pauseBgm; }
    std::string getResPath(int32_t soundId) override { return "Sound/" + std::to_string(soundId); }
    bool isLoop(int32_t soundId) override { return soundId % 2 == 1; }
    using SoundManager::getEffectSource;
};

class SoundManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Resources::registerLoader<AudioClip>(
            [this](std::string_view path) -> std::shared_ptr<AudioClip> {
                ++loads;
                if (path == "Sound/99") return nullptr;
                return std::make_shared<AudioClip>(std::string(path), 100000, 1000);
            },
            false);
        auto root = makeObject("Sound");
        sound = root->addComponent<TestSound>();
        bgm = makeObject("Bgm", root)->addComponent<AudioSource>();
        std::vector<Ref<AudioSource>> effects;
        for (int i = 0; i < 3; ++i) effects.push_back(makeObject("Fx", root)->addComponent<AudioSource>());
        // Without this a source might play on its own, and isPlaying() would no longer prove that
        // the manager started it.
        for (auto& s : effects) s->setPlayOnAwake(false);
        bgm->setPlayOnAwake(false);
        sound->setBgmSource(bgm);
        sound->setEffectSources(effects);
        // Same order as given to the manager, so fx[0] is the first source it fills and fx[2] the
        // last.
        fx = effects;
    }

    int loads = 0;
    Ref<TestSound> sound;
    Ref<AudioSource> bgm;
    std::vector<Ref<AudioSource>> fx;
};

}  // namespace

TEST_F(SoundManagerTest, SameMusicIsNotRestartedAndMissingClipIsNotRemembered) {
    sound->playBgm(3);
    frames(10);
    float position = bgm->time();
    EXPECT_GT(position, 0.0f);
    sound->playBgm(3);
    // A restart would put the position back to zero. An unchanged position and a single load show
    // that the repeated request was ignored.
    EXPECT_EQ(bgm->time(), position);
    EXPECT_EQ(loads, 1);

    sound->playBgm(99);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Failed load audio clip Sound/99"));
    // The failed request also stops the old music and clears the remembered id. If 3 were still
    // remembered, the next playBgm(3) would count as the same music and stay silent.
    EXPECT_EQ(sound->playBgmId(), 0);
    EXPECT_FALSE(bgm->isPlaying());
    // Asking for the earlier music again really plays it.
    sound->playBgm(3);
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_TRUE(bgm->loop());
}

TEST_F(SoundManagerTest, LoopingMusicStartsPausedWhileTheSystemHoldsIt) {
    sound->pauseBgm = true;
    // Id 5 is odd and therefore loops: it is set up in the paused state, so it can be resumed when
    // the hold ends.
    sound->playBgm(5);
    EXPECT_FALSE(bgm->isPlaying());
    EXPECT_TRUE(bgm->isPaused());
    sound->playBgm(4);  // one-shot music stays silent while held
    EXPECT_FALSE(bgm->isPlaying());
    sound->pauseBgm = false;
    sound->setPauseBgm(false);
    EXPECT_FALSE(bgm->isPlaying());  // stopped, not paused: nothing to resume
}

TEST_F(SoundManagerTest, AllSourcesBusyWritesTheWarningAndPlaysNothing) {
    // Even ids are one-shots, and the three of them fill the three sources in order.
    for (int id : {2, 4, 6}) sound->playOneShot(id);
    EXPECT_TRUE(sound->isAllPlayingEffects());
    EXPECT_EQ(sound->getPlayingEffectNames(), "Sound/2,Sound/4,Sound/6");
    sound->playOneShot(8);
    EXPECT_TRUE(log().contains(engine::LogType::Warning, "Effect sound is all plyaing!"));
    for (auto& s : fx) EXPECT_NE(s->clip()->name(), "Sound/8");
    // The search for a free source comes before the clip lookup, so the fourth request leaves the
    // count at 3.
    EXPECT_EQ(loads, 3);  // the busy request loaded nothing either
}

TEST_F(SoundManagerTest, PauseAndResumeWithALoop) {
    // The loop takes fx[0] and the one-shot fx[1], which leaves fx[2] as the only source a wrongly
    // repeated loop could use.
    sound->playLoop(1);
    sound->playOneShot(2);
    EXPECT_TRUE(sound->isPlayingLoop(1));
    sound->playLoop(1);  // already looping: no second source
    EXPECT_FALSE(fx[2]->isPlaying());

    sound->setPauseEffect(true);
    // A paused loop does not count as playing, although it keeps its source and clip and comes
    // back on resume.
    EXPECT_FALSE(sound->isPlayingLoop(1));
    // The paused loop and the paused one-shot are not free; only the third source is.
    EXPECT_EQ(sound->getEffectSource(), fx[2]);
    // Still plays after setPauseEffect(true), because the pauseEffect flag is false; the earlier
    // call paused existing sounds but does not block new ones.
    sound->playOneShot(4);
    EXPECT_EQ(fx[0]->clip()->name(), "Sound/1");
    EXPECT_EQ(fx[2]->clip()->name(), "Sound/4");

    sound->setPauseEffect(false);
    EXPECT_TRUE(sound->isPlayingLoop(1));
    EXPECT_TRUE(fx[1]->isPlaying());

    sound->stopLoop(1);
    EXPECT_FALSE(sound->isPlayingLoop(1));
    // Stopping a loop also takes the clip off the source, not just the playback.
    EXPECT_EQ(fx[0]->clip(), nullptr);
}

TEST_F(SoundManagerTest, HeldEffectsAndIdZeroPlayNothingAndDisposeForgetsAll) {
    sound->pauseEffect = true;
    sound->playOneShot(2);
    sound->playLoop(1);
    sound->pauseEffect = false;
    sound->playOneShot(0);
    sound->playBgm(0);
    for (auto& s : fx) EXPECT_FALSE(s->isPlaying());
    // Zero loads show that held effects and id 0 are turned away before any clip is requested.
    EXPECT_EQ(loads, 0);

    sound->playBgm(3);
    sound->playLoop(1);
    // Stops music and effects alike and drops the remembered music id and loop, so nothing is
    // taken as still running afterwards.
    sound->Dispose();
    EXPECT_FALSE(bgm->isPlaying());
    EXPECT_FALSE(fx[0]->isPlaying());
    EXPECT_EQ(sound->playBgmId(), 0);
    EXPECT_FALSE(sound->isPlayingLoop(1));
}
