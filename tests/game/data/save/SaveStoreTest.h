#pragma once
// Fixture of the save store's tests: the engine harness (in-memory preferences, captured log), the
// build's cipher pair from the source tree, and helpers to read and plant raw entries.

#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Preferences.h"
#include "engine/text/Culture.h"
#include "framework/crypto/AES.h"
#include "game/data/save/GameConstants.h"
#include "tests/support/EngineTest.h"

namespace tidewake::samples {

class SaveStoreTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameConstants::setResourceRoot(TIDEWAKE_SOURCE_DIR "/content/Resources");
        engine::Preferences::useMemory();
    }
    void TearDown() override {
        GameConstants::reset();
        engine::Culture::setCurrent(engine::Culture::invariant());
        EngineTest::TearDown();
    }

    // The current in-memory store (tests may switch to a fresh one with Preferences::useMemory()).
    static engine::MemoryPreferenceStore& prefs() {
        return dynamic_cast<engine::MemoryPreferenceStore&>(engine::Preferences::store());
    }
    // The deciphered JSON of a stored entry ("" when absent or not decipherable).
    static std::string storedJson(std::string_view key) {
        return Zelkor::AES::Decode(engine::Preferences::getString(key), GameConstants::AESIv(),
                                   GameConstants::AESKey());
    }
    // Plants an entry holding the cipher text of a JSON text, committed, as an earlier run left it.
    void plantJson(std::string_view key, std::string_view json) {
        plantRaw(key, Zelkor::AES::Encode(json, GameConstants::AESIv(), GameConstants::AESKey()));
    }
    // Plants an entry holding the text as it stands.
    void plantRaw(std::string_view key, std::string_view text) {
        engine::Preferences::setString(key, text);
        engine::Preferences::save();
        prefs().clearWriteLog();
    }
    // Keys set since the last plant or clear, in order.
    static std::vector<std::string> writtenKeys() {
        std::vector<std::string> keys;
        for (const auto& write : prefs().writeLog()) keys.push_back(write.key);
        return keys;
    }
    bool logged(engine::LogType type, const std::string& fragment) { return log().contains(type, fragment); }
};

}  // namespace tidewake::samples
