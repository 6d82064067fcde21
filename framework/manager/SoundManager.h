#pragma once
// One music source and a pool of effect sources driven by integer sound ids. A game derives
// from it and says where each id's clip lives, whether it loops, and when the system holds
// music or effects paused: `class Snd : public Zelkor::SoundManager<Snd>`.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "framework/console/Console.h"
#include "framework/singleton/ComponentSingleton.h"

namespace Zelkor {

template <class T>
class SoundManager : public ComponentSingleton<T> {
public:
    using ClipPtr = std::shared_ptr<engine::AudioClip>;

    void Dispose() { Dispose(true); }
    virtual bool isSystemPauseEffect() = 0;
    virtual bool isSystemPauseBgm() = 0;
    // The resource path of a sound id's clip.
    virtual std::string getResPath(int32_t soundId) = 0;
    virtual bool isLoop(int32_t soundId) = 0;
    // Stops every source, unloads the clips and forgets them.
    virtual void Dispose(bool disposing) {
        if (!disposing) return;
        if (m_bgm) m_bgm->stop();
        for (auto& effect : m_effects)
            if (effect) effect->stop();
        unload(m_bgmClip);
        for (auto& [id, clip] : m_effectClips) unload(clip);
        m_effectClips.clear();
        m_loopEffectSources.clear();
        m_pausedEffects.clear();
        m_playBgmId = 0;
    }

    // Plays the music of soundId; ignored for 0 and for the id already playing. A missing clip
    // is logged and the music stays silent with no id remembered.
    void playBgm(int32_t soundId) {
        if (soundId == 0 || soundId == m_playBgmId || !m_bgm) return;
        if (m_bgm->isPlaying()) m_bgm->stop();
        m_bgmClip = getBgmClip(soundId);
        if (!m_bgmClip) {
            m_playBgmId = 0;
            return;
        }
        m_playBgmId = soundId;
        if (isLoop(soundId)) {
            m_bgm->setClip(m_bgmClip);
            m_bgm->setLoop(true);
            m_bgm->play();
            if (isSystemPauseBgm()) m_bgm->pause();
        } else {
            m_bgm->stop();
            m_bgm->setClip(m_bgmClip);
            m_bgm->setLoop(false);
            if (!isSystemPauseBgm()) m_bgm->play();
        }
    }
    void setPauseBgm(bool isPause) {
        if (!m_bgm) return;
        if (isPause)
            m_bgm->pause();
        else
            m_bgm->unpause();
    }
    int32_t playBgmId() const { return m_playBgmId; }

    // Plays an effect once on a free source; ignored for 0 or while effects are held.
    void playOneShot(int32_t soundId) {
        if (soundId == 0 || isSystemPauseEffect()) return;
        engine::Ref<engine::AudioSource> source = getEffectSource();
        if (!source) return;
        ClipPtr clip = getEffectClip(soundId);
        if (!clip) return;
        source->setLoop(false);
        source->setClip(clip);
        source->play();
    }
    // Loops an effect on a free source; ignored for 0, while effects are held, or when the id
    // already loops.
    void playLoop(int32_t soundId) {
        if (soundId == 0 || isSystemPauseEffect() || m_loopEffectSources.contains(soundId)) return;
        engine::Ref<engine::AudioSource> source = getEffectSource();
        if (!source) return;
        ClipPtr clip = getEffectClip(soundId);
        if (!clip) return;
        source->setLoop(true);
        source->setClip(clip);
        source->play();
        m_loopEffectSources[soundId] = source;
    }
    void stopLoop(int32_t soundId) {
        auto it = m_loopEffectSources.find(soundId);
        if (it == m_loopEffectSources.end()) return;
        if (engine::Ref<engine::AudioSource> source = it->second) {
            source->stop();
            source->setClip(nullptr);
            forgetPaused(source);
        }
        m_loopEffectSources.erase(it);
    }
    bool isPlayingLoop(int32_t soundId) const {
        auto it = m_loopEffectSources.find(soundId);
        return it != m_loopEffectSources.end() && it->second && it->second->isPlaying();
    }
    // Pauses every effect source playing now; resuming goes on with exactly those.
    void setPauseEffect(bool isPause) {
        if (isPause) {
            for (auto& effect : m_effects) {
                if (effect && effect->isPlaying()) {
                    effect->pause();
                    if (std::find(m_pausedEffects.begin(), m_pausedEffects.end(), effect) == m_pausedEffects.end())
                        m_pausedEffects.push_back(effect);
                }
            }
        } else {
            for (auto& effect : m_pausedEffects)
                if (effect) effect->unpause();
            m_pausedEffects.clear();
        }
    }

    // True when every effect source plays a clip (also for no sources at all).
    bool isAllPlayingEffects() const {
        for (const auto& effect : m_effects)
            if (!effect || !effect->isPlaying() || !effect->clip()) return false;
        return true;
    }
    // The playing sources' clip names in list order, each followed by "," unless its source is
    // the last of the list.
    std::string getPlayingEffectNames() const {
        std::string names;
        for (std::size_t i = 0; i < m_effects.size(); ++i) {
            const auto& effect = m_effects[i];
            if (!effect || !effect->isPlaying() || !effect->clip()) continue;
            names += effect->clip()->name();
            if (i + 1 < m_effects.size()) names += ",";
        }
        return names;
    }
    static void unload(ClipPtr& clip) {
        if (clip) clip->unloadAudioData();
        clip.reset();
    }

    // Authored on the component.
    void setBgmSource(engine::Ref<engine::AudioSource> bgm) { m_bgm = bgm; }
    void setEffectSources(std::vector<engine::Ref<engine::AudioSource>> effects) { m_effects = std::move(effects); }

protected:
    // The first effect source that is free: not playing or without a clip, and neither held by a
    // pause nor remembered for a looping effect (a paused loop reads as not playing).
    engine::Ref<engine::AudioSource> getEffectSource() {
        for (auto& effect : m_effects) {
            if (!effect) continue;
            if (effect->isPlaying() && effect->clip()) continue;
            if (effect->isPaused() || isLoopSource(effect)) continue;
            return effect;
        }
        Console::warning("Effect sound is all plyaing!");
        return {};
    }
    ClipPtr getEffectClip(int32_t soundId) {
        auto it = m_effectClips.find(soundId);
        if (it != m_effectClips.end()) return it->second;
        ClipPtr clip = loadClip(soundId);
        if (clip) m_effectClips[soundId] = clip;
        return clip;
    }
    ClipPtr getBgmClip(int32_t soundId) { return loadClip(soundId); }
    ClipPtr loadClip(int32_t soundId) {
        std::string path = getResPath(soundId);
        ClipPtr clip = engine::Resources::load<engine::AudioClip>(path);
        if (!clip) Console::error("Failed load audio clip {0}", path);
        return clip;
    }

private:
    bool isLoopSource(const engine::Ref<engine::AudioSource>& source) const {
        for (const auto& [id, loopSource] : m_loopEffectSources)
            if (loopSource == source) return true;
        return false;
    }
    void forgetPaused(const engine::Ref<engine::AudioSource>& source) {
        m_pausedEffects.erase(std::remove(m_pausedEffects.begin(), m_pausedEffects.end(), source),
                              m_pausedEffects.end());
    }

    engine::Ref<engine::AudioSource> m_bgm;
    std::vector<engine::Ref<engine::AudioSource>> m_effects;
    int32_t m_playBgmId = 0;
    ClipPtr m_bgmClip;
    std::map<int32_t, ClipPtr> m_effectClips;
    std::map<int32_t, engine::Ref<engine::AudioSource>> m_loopEffectSources;
    // The sources setPauseEffect(true) paused, resumed by setPauseEffect(false).
    std::vector<engine::Ref<engine::AudioSource>> m_pausedEffects;
};

}  // namespace Zelkor
