#pragma once
// Fixture of the player-state tests: the shipped design tables, an in-memory preference store,
// and a spy that lists the game messages and the saves in the order they happened.

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "content/ContentRegistry.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/text/WallClock.h"
#include "engine/resources/Templates.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "framework/crypto/AES.h"
#include "framework/singleton/SingletonRegistry.h"
#include "game/data/save/GameConstants.h"
#include "game/data/save/UserDataSerializer.h"
#include "game/data/settings/GameSettings.h"
#include "game/player/user/User.h"
#include "game/services/messages/GameMsgManager.h"
#include "game/services/scheduler/GameSchedulerManager.h"
#include "game/services/scheduler/eScheduler.h"
#include "game/services/sound/SoundManager.h"
#include "tests/game/data/GameDataTest.h"

namespace tidewake::user_test {

// The in-memory store, telling the fixture of every entry set before it is set.
class SpyPreferenceStore : public engine::MemoryPreferenceStore {
public:
    std::function<void(std::string_view)> onSet;
    void setString(std::string_view key, std::string_view value) override {
        if (onSet) onSet(key);
        MemoryPreferenceStore::setString(key, value);
    }
};

class UserTest : public game_data_test::GameDataTest {
protected:
    // The fake wall clock's time at the start of every test: a Sunday morning.
    static inline const engine::DateTime kStart{2026, 3, 1, 9, 0, 0};

    void SetUp() override {
        GameDataTest::SetUp();
        useStore({});
        bootTables();
        content::registerAll();
        engine::WallClock::setFixed(kStart);
        engine::instantiate(std::string_view("Manager/SoundManager"))->getComponent<SoundManager>()->initialize();
        GameSchedulerManager::instance()->Initialize();
        watch();
    }

    // "msg:MsgName", "sound:resId" and "save:Key" entries since the last clearEffects(), in order.
    std::vector<std::string> effects() {
        flushSounds();
        return m_effects;
    }
    // Only the entries that start with prefix ("msg:", "save:").
    std::vector<std::string> effects(const std::string& prefix) {
        std::vector<std::string> out;
        for (const std::string& e : effects())
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }
    void clearEffects() {
        prefs().clearWriteLog();
        m_effects.clear();
        m_playing = playingSounds();
    }

    static User& user() { return User::instance(); }
    static engine::MemoryPreferenceStore& prefs() {
        return dynamic_cast<engine::MemoryPreferenceStore&>(engine::Preferences::store());
    }
    // The deciphered JSON of a committed entry ("" when absent).
    static std::string storedJson(std::string_view key) {
        return Zelkor::AES::Decode(engine::Preferences::getString(key), GameConstants::AESIv(),
                                   GameConstants::AESKey());
    }
    // Writes a record as an earlier run would have left it.
    template <class T, class R>
    static void plant(eUserDataKey key, const R& record) {
        UserDataSerializer store;
        store.setData<T, R>(key, record);
    }
    // A first start as the logo scene makes it: read every record, defaults, then the records.
    void start() {
        UserDataSerializer store;
        store.readAllData();
        user().initialize();
        user().deserialize(store, false);
        clearEffects();
    }
    // The process ends and starts again: only committed entries survive, every singleton is new.
    void restart() {
        const engine::PreferenceCache::Values committed = prefs().committed();
        GameSchedulerManager::instance()->Dispose();  // works live in memory only
        Zelkor::SingletonRegistry::resetAll();
        useStore(committed);
        bootTables();
        watch();
        start();
    }

    // Replaces the shipped tables by plain fixture tables (path "Table/RodTable" to its text; the
    // tables not given are empty) and starts afresh on them. Saves keep the build's cipher.
    void useTables(const std::vector<std::pair<std::string, std::string>>& tables) {
        for (const auto& [path, text] : tables) write(path, text);
        m_fixtureTables = true;
        bootTables();
        useStore({});
        watch();
        start();
    }

private:
    // The shipped tables, or the fixture's once useTables has written them (a restart keeps them).
    void bootTables() {
        engine::Resources::setRoot(TIDEWAKE_BINARY_DIR "/app/Resources");
        GameConstants::reset();
        GameSettings::initialize();
        if (!m_fixtureTables) {
            loadTables();
            return;
        }
        const std::string key = GameConstants::AESKey();
        const std::string iv = GameConstants::AESIv();
        engine::Resources::setRoot(m_root.string());
        GameConstants::setCrypto("", "");
        loadTables();
        GameConstants::setCrypto(key, iv);
    }
    // A fresh store holding what a restart finds.
    static void useStore(const engine::PreferenceCache::Values& committed) {
        auto store = std::make_unique<SpyPreferenceStore>();
        for (const auto& [key, value] : committed) {
            if (const auto* text = std::get_if<std::string>(&value))
                store->setString(key, *text);
            else
                store->setInt(key, std::get<int32_t>(value));
        }
        store->save();
        engine::Preferences::use(std::move(store));
    }
    void watch() {
        clearEffects();
        GameMsgManager::instance()->setObserver([this](const Zelkor::Msg& msg) {
            flushSounds();
            m_effects.push_back("msg:" + className(msg));
        });
        dynamic_cast<SpyPreferenceStore&>(engine::Preferences::store()).onSet = [this](std::string_view key) {
            flushSounds();
            m_effects.push_back("save:" + std::string(key));
        };
    }
    // The sound each effect speaker plays (0: none).
    static std::vector<int32_t> playingSounds() {
        std::vector<int32_t> playing;
        for (const auto& speaker : SoundManager::instance()->seSpeakers())
            playing.push_back(speaker && speaker->isPlaying() ? speaker->m_resId : 0);
        return playing;
    }
    // Notes every sound that started on a speaker since the last look.
    void flushSounds() {
        const std::vector<int32_t> now = playingSounds();
        for (std::size_t i = 0; i < now.size(); ++i) {
            const int32_t before = i < m_playing.size() ? m_playing[i] : 0;
            if (now[i] != 0 && now[i] != before) m_effects.push_back("sound:" + std::to_string(now[i]));
        }
        m_playing = now;
    }
    static std::string className(const Zelkor::Msg& msg) {
        int status = 0;
        char* raw = abi::__cxa_demangle(typeid(msg).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && raw ? raw : typeid(msg).name();
        std::free(raw);
        const auto colon = name.rfind("::");
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }

    std::vector<std::string> m_effects;
    bool m_fixtureTables = false;
    std::vector<int32_t> m_playing;
};

}  // namespace tidewake::user_test
