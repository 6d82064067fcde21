#pragma once
// Plays the game's music and effects on a fixed set of speakers: one music speaker and twenty
// effect speakers made at start-up. Sounds are addressed by resource id; their clips load on
// first use and stay. A music change fades the old track out first; an effect takes the first
// free speaker, and the copies of one sound are limited, the longest-playing one fading out.
// Fades run on unscaled time. Kept across scene loads.

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"
#include "framework/singleton/ComponentSingleton.h"
#include "game/services/resource/eResource.h"
#include "game/services/sound/SoundPackage.h"
#include "game/services/sound/SoundType.h"
#include "game/services/sound/Speaker.h"

namespace tidewake {

class SoundManager : public Zelkor::ComponentSingleton<SoundManager> {
public:
    static constexpr int32_t MAX_BGM_POOL_SIZE = 1;
    static constexpr int32_t MAX_SE_POOL_SIZE = 20;

    // Authored: parents of the music and the effect speakers.
    engine::Ref<engine::Transform> m_bgmHolder;
    engine::Ref<engine::Transform> m_seHolder;

    // Makes the speakers ("Bgm_Speaker", "SE_Speaker") under their holders. Once, at start-up.
    void initialize();

    // Plays a sound (resource id 0: nothing) and stops a running music list. Music fades the
    // playing track out over prevFadeOut s first; an effect keeps at most sameCount copies of
    // the same sound. The new sound fades in over curFadeIn s (to 0 when its channel is off).
    void play(int32_t resId, SoundType type, float prevFadeOut = 0.0f, float curFadeIn = 0.0f, bool loop = false,
              int32_t sameCount = 3);
    void play(eResource resId, SoundType type, float prevFadeOut = 0.0f, float curFadeIn = 0.0f, bool loop = false,
              int32_t sameCount = 3) {
        play(static_cast<int32_t>(resId), type, prevFadeOut, curFadeIn, loop, sameCount);
    }
    // Fades out and stops the first music speaker of that sound, else the first effect one.
    void stop(int32_t resId, float curFadeIn);
    void stop(eResource resId, float curFadeIn) { stop(static_cast<int32_t>(resId), curFadeIn); }
    // Effects: all stop at once (no fade). Music: all fade out over curFadeIn s and stop.
    void stop(SoundType type, float curFadeIn);
    // Pauses the first music speaker of that sound, else the first effect one.
    void pause(int32_t resId);
    void pause(eResource resId) { pause(static_cast<int32_t>(resId)); }
    void pause(SoundType type);
    void pauseAll();
    void unPause(SoundType type);
    void unPauseAll();
    // Channel switches: the speakers' volume becomes 1 or 0 at once.
    void setActiveAll(bool active);
    void setActiveBgm(bool active);
    void setActiveSE(bool active);
    // Plays the tracks one after another, cyclically.
    void playBgmList(const std::vector<int32_t>& ids);

    bool isActiveBgm() const { return m_isActiveBgm; }
    bool isActiveSE() const { return m_isActiveSE; }
    const std::vector<engine::Ref<Speaker>>& bgmSpeakers() const { return m_bgmSpeakerPool; }
    const std::vector<engine::Ref<Speaker>>& seSpeakers() const { return m_seSpeakerPool; }
    bool hasPackage(int32_t resId) const { return m_soundPackages.count(resId) != 0; }

private:
    void play(int32_t resId, SoundType type, float prevFadeOut, float curFadeIn, bool loop, int32_t sameCount,
              bool stopBgmList);
    void playBgm(int32_t resId, float prevFadeOut, float curFadeIn, bool loop);
    void playSE(int32_t resId, float prevFadeOut, float curFadeIn, bool loop, int32_t sameCount);
    void setupSpeaker(Speaker& speaker, int32_t resId, SoundType type, float curFadeIn, bool loop);
    // Fades to 0 over seconds (unscaled), then stops (and clears the clip when clearClip).
    void fadeOutAndStop(Speaker& speaker, float seconds, bool clearClip);
    static void setVolumeAll(const std::vector<engine::Ref<Speaker>>& speakers, float volume);
    void makeSpeakers(const char* name, engine::Ref<engine::Transform> holder, int32_t count,
                      std::vector<engine::Ref<Speaker>>& pool);
    engine::Routine coCheckBgmList();

    std::map<int32_t, SoundPackage> m_soundPackages;
    std::vector<engine::Ref<Speaker>> m_bgmSpeakerPool;
    std::vector<engine::Ref<Speaker>> m_seSpeakerPool;
    // Effect speakers fading out for the same-sound limit: they no longer count as copies.
    std::set<const Speaker*> m_trimming;
    bool m_isActiveBgm = true;
    bool m_isActiveSE = true;
    engine::RoutineHandle m_routineCheckBgmList;
    std::vector<int32_t> m_bgmList;
    int32_t m_bgmListIndex = 0;
};

}  // namespace tidewake
