/*
 * Plays sounds through the manager by resource id, steps frames, then reads the speakers' clip,
 * volume and playing state. The arguments after the channel are the fade-out of the old track, the
 * fade-in of the new one, the loop flag and the limit on copies of one sound. Music shares a
 * single speaker, so a new track has to displace the old one, while effects spread over twenty.
 * Clips are set during play, but cuts and fades need frames to show, so most checks come after a
 * step. Frames advance at 60 per second.
 */
#include "game/services/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/resources/Templates.h"
#include "tests/game/ShellTest.h"

namespace tidewake {
namespace {

class SoundManagerTest : public shell_test::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine::Ref<engine::SceneObject> object = engine::instantiate(std::string_view("Manager/SoundManager"));
        // A plain pointer does not keep the component alive, so the instantiated object must stay
        // in the scene for the whole test.
        sound = object->getComponent<SoundManager>().get();
        sound->initialize();
    }
    engine::AudioSource& bgm() { return *sound->bgmSpeakers().front()->m_sound; }
    engine::AudioSource& se(std::size_t i) { return *sound->seSpeakers().at(i)->m_sound; }
    // Counts a speaker only if it is also playing, because the id by itself proves nothing: a
    // stopped music speaker, for one, keeps its id.
    int playingCopies(int32_t resId) {
        return static_cast<int>(std::count_if(sound->seSpeakers().begin(), sound->seSpeakers().end(), [&](auto& s) {
            return s->m_resId == resId && s->isPlaying();
        }));
    }
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, SpeakersAreMadeUnderTheirHolders) {
    // The sizes are asserted, not just expected, because the lines below index the first and the
    // twentieth speaker.
    ASSERT_EQ(sound->bgmSpeakers().size(), 1u);
    ASSERT_EQ(sound->seSpeakers().size(), 20u);
    EXPECT_EQ(sound->bgmSpeakers()[0]->sceneObject().name(), "Bgm_Speaker");
    EXPECT_EQ(sound->seSpeakers()[19]->sceneObject().name(), "SE_Speaker");
    EXPECT_EQ(sound->seSpeakers()[0]->transform().parent().get(), sound->m_seHolder.get());
    EXPECT_FALSE(bgm().isPlaying());
    EXPECT_FALSE(bgm().playOnAwake());
}

TEST_F(SoundManagerTest, AFourthQuickCopyReplacesTheLongestPlayingOne) {
    // The copies start two frames apart so that they differ in age and the one on speaker 0 is
    // clearly the oldest.
    for (int i = 0; i < 3; ++i) {
        sound->play(eResource::SeFail, SoundType::SE, 0, 0, false, 3);
        frames(2);
    }
    EXPECT_EQ(playingCopies(11005), 3);
    sound->play(eResource::SeFail, SoundType::SE, 0, 0, false, 3);
    EXPECT_EQ(se(3).clip()->name(), "SE_Fail");  // the new copy takes the first free speaker
    // The clip is already on speaker 3 before this frame; the cut of the oldest copy is checked
    // only after it.
    frames(1);
    EXPECT_EQ(playingCopies(11005), 3);
    EXPECT_FALSE(se(0).isPlaying());  // the oldest copy was cut
    EXPECT_EQ(se(0).clip(), nullptr);
    // Two more in one frame: never more than three at once.
    sound->play(eResource::SeFail, SoundType::SE, 0, 0, false, 3);
    sound->play(eResource::SeFail, SoundType::SE, 0, 0, false, 3);
    frames(1);
    EXPECT_EQ(playingCopies(11005), 3);
    // Another sound is not limited by these.
    sound->play(eResource::SeBite, SoundType::SE, 0, 0, false, 3);
    frames(1);
    EXPECT_EQ(playingCopies(11007), 1);
}

TEST_F(SoundManagerTest, WithEverySpeakerBusyANewCopyIsDroppedAndCutsNothing) {
    // All twenty copies loop, so none ends by itself and frees a speaker. The waves pass a limit
    // of 20 because 17 of them must run side by side.
    for (int i = 0; i < 3; ++i) sound->play(eResource::SeFail, SoundType::SE, 0, 0, true, 3);
    for (int i = 3; i < 20; ++i) sound->play(eResource::SeSeaWave, SoundType::SE, 0, 0, true, 20);
    frames(2);
    ASSERT_EQ(playingCopies(11005) + playingCopies(11000), 20);
    // A fourth copy at a limit of 3 would normally cut the oldest. Here no speaker is free, so the
    // manager has to find that out before it cuts anything.
    sound->play(eResource::SeFail, SoundType::SE, 0, 0, false, 3);
    frames(2);
    EXPECT_EQ(playingCopies(11005), 3) << "no copy is cut for a sound that cannot play";
    EXPECT_EQ(playingCopies(11000), 17);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(se(i).isPlaying()) << i;
}

TEST_F(SoundManagerTest, ANewTrackCutsTheOldOneOnTheSameSpeaker) {
    sound->play(eResource::BgmMain1, SoundType::Bgm, 0, 0, true, 3);
    frames(3);
    EXPECT_TRUE(bgm().isPlaying());
    sound->play(eResource::BgmMain2, SoundType::Bgm, 0, 0, true, 3);
    frames(1);
    // With both fades at zero, one frame is enough for the new clip to be on the speaker and
    // playing.
    EXPECT_EQ(bgm().clip()->name(), "Bgm_Main2");
    EXPECT_TRUE(bgm().isPlaying());
    EXPECT_TRUE(bgm().loop());
    // The fade-in is made in the fade-out's completion, so it starts a frame later.
    frames(1);
    EXPECT_FLOAT_EQ(bgm().volume(), 1.0f);
}

TEST_F(SoundManagerTest, FadesRunOnUnscaledTime) {
    // Scaled time now stands still, so any change of volume below must come from unscaled time.
    engine::Time::setTimeScale(0.0f);
    sound->play(eResource::BgmMain1, SoundType::Bgm, 0, 1.0f, false, 3);
    bgm().setVolume(0.0f);
    // 30 frames are 0.5 s of the 1 s fade-in. The wide bounds only ask that it is under way, not
    // that it follows a certain curve.
    frames(30);
    EXPECT_GT(bgm().volume(), 0.2f);
    EXPECT_LT(bgm().volume(), 1.0f);
    // 61 frames in all, one more than the 60 that the fade needs.
    frames(31);
    EXPECT_FLOAT_EQ(bgm().volume(), 1.0f);
    // The old track fades out over 0.5 s before the new one is set up.
    sound->play(eResource::BgmCartoon, SoundType::Bgm, 0.5f, 0, false, 3);
    // 15 frames are 0.25 s, halfway through the fade-out, so the old clip must still be there but
    // quieter. 16 more make 31, just past the 30 frames of 0.5 s.
    frames(15);
    EXPECT_EQ(bgm().clip()->name(), "Bgm_Main1");
    EXPECT_LT(bgm().volume(), 1.0f);
    frames(16);
    EXPECT_EQ(bgm().clip()->name(), "Bgm_Cartoon");
}

TEST_F(SoundManagerTest, TheSwitchesSetTheChannelVolumeAtOnce) {
    sound->setActiveBgm(false);
    sound->play(eResource::BgmMain1, SoundType::Bgm, 0, 0, true, 3);
    frames(2);
    // A channel that is switched off still plays, at volume zero. Switching it on again therefore
    // only restores the volume and needs no new play.
    EXPECT_TRUE(bgm().isPlaying());
    EXPECT_FLOAT_EQ(bgm().volume(), 0.0f);
    sound->setActiveBgm(true);
    EXPECT_FLOAT_EQ(bgm().volume(), 1.0f);
    sound->setActiveSE(false);
    sound->play(eResource::SeWhip, SoundType::SE, 0, 0, false, 3);
    frames(1);
    EXPECT_FLOAT_EQ(se(0).volume(), 0.0f);
    // Switching effects off must leave the music channel as it was.
    EXPECT_FLOAT_EQ(bgm().volume(), 1.0f);
    sound->setActiveAll(false);
    EXPECT_FLOAT_EQ(bgm().volume(), 0.0f);
}

TEST_F(SoundManagerTest, StopAndPause) {
    sound->play(eResource::SeSeaWave, SoundType::SE, 0, 0, true, 3);
    sound->play(eResource::SeBite, SoundType::SE, 0, 0, false, 3);
    sound->play(eResource::BgmMain1, SoundType::Bgm, 0, 0, true, 3);
    frames(1);
    sound->stop(SoundType::SE, 1.0f);  // effects are cut at once, whatever the fade
    EXPECT_FALSE(se(0).isPlaying());
    EXPECT_FALSE(se(1).isPlaying());
    sound->pause(eResource::BgmMain1);
    EXPECT_TRUE(bgm().isPaused());
    sound->unPauseAll();
    EXPECT_TRUE(bgm().isPlaying());
    sound->stop(eResource::BgmMain1, 0.5f);
    // 20 frames are about 0.33 s, inside the 0.5 s fade, so the track still plays. 40 frames are
    // about 0.67 s, past its end.
    frames(20);
    EXPECT_TRUE(bgm().isPlaying());
    frames(20);
    EXPECT_FALSE(bgm().isPlaying());
    EXPECT_EQ(sound->bgmSpeakers()[0]->m_resId, 10000);  // id and clip stay
    EXPECT_TRUE(bgm().clip());
}

TEST_F(SoundManagerTest, IdZeroDoesNothingAndAMissingClipIsCachedEmpty) {
    sound->play(0, SoundType::SE, 0, 0, false, 3);
    EXPECT_FALSE(sound->hasPackage(0));
    sound->play(40001, SoundType::SE, 0, 0, false, 3);  // a fish template, not a clip
    EXPECT_TRUE(log().contains(engine::LogType::Error, "clip is null, resId 40001"));
    // A failed load still leaves an entry in the cache, so hasPackage does not prove that a clip
    // exists. Id 0 leaves no entry.
    EXPECT_TRUE(sound->hasPackage(40001));
    frames(1);
    EXPECT_FALSE(se(0).isPlaying());
}

TEST_F(SoundManagerTest, AMusicListPlaysItsTracksCyclically) {
    sound->playBgmList({10000, 10001});
    EXPECT_EQ(bgm().clip()->name(), "Bgm_Main1");
    frames(1);
    // Jumps to 0.01 s before the end, less than one frame of about 0.017 s, so the track runs out
    // in the next step. The other frames give the list time to start its next track.
    bgm().setTime(bgm().clip()->length() - 0.01f);
    frames(3);
    EXPECT_EQ(bgm().clip()->name(), "Bgm_Main2");
    bgm().setTime(bgm().clip()->length() - 0.01f);
    frames(3);
    EXPECT_EQ(bgm().clip()->name(), "Bgm_Main1");
    // An ordinary play ends the list.
    sound->play(eResource::BgmCartoon, SoundType::Bgm, 0, 0, false, 3);
    frames(1);
    bgm().setTime(bgm().clip()->length() - 0.01f);
    frames(3);
    // The track was played without looping and has run out. A list still in force would have put
    // one of its own clips here.
    EXPECT_EQ(bgm().clip()->name(), "Bgm_Cartoon");
}

}  // namespace
}  // namespace tidewake
