#include "game/data/save/GameConstants.h"

#include <optional>
#include <utility>

#include "engine/resources/Resources.h"
#include "framework/console/Console.h"
#include "framework/crypto/AESLines.h"

namespace tidewake {

namespace {

using CryptoPair = Zelkor::AESLines::Keys;

struct State {
    std::optional<std::filesystem::path> root;
    std::optional<CryptoPair> crypto;
};

State& state() {
    static State instance;
    return instance;
}

// The settings text: from the explicitly set folder, else through the engine's resources (the
// folder every other asset comes from). Nothing when the file is missing.
std::optional<std::string> readSettingsText(const std::filesystem::path& file) {
    const State& s = state();
    if (!s.root) {
        // "Settings/GameCrypto.json" as an extensionless resource path and its extension.
        const std::filesystem::path path(GameConstants::CryptoSettingsPath);
        return engine::Resources::readFile((path.parent_path() / path.stem()).generic_string(),
                                           path.extension().string());
    }
    return engine::Resources::readFileAt(file);
}

// The one place that reads the settings file; every failure is logged and gives empty texts,
// so the cipher fails and no record is overwritten with an empty text.
CryptoPair readCryptoSettings(const std::filesystem::path& file) {
    const std::optional<std::string> text = readSettingsText(file);
    if (!text) {
        Zelkor::Console::error("Failed readCryptoSettings(), {0} is not found", file.string());
        return {};
    }
    std::optional<CryptoPair> keys = Zelkor::AESLines::readKeys(*text);
    if (!keys) {
        Zelkor::Console::error("Failed readCryptoSettings(), {0} has no key and iv texts", file.string());
        return {};
    }
    return std::move(*keys);
}

const CryptoPair& crypto() {
    State& s = state();
    if (!s.crypto)
        s.crypto = readCryptoSettings(GameConstants::resourceRoot() /
                                      std::filesystem::path(GameConstants::CryptoSettingsPath));
    return *s.crypto;
}

}  // namespace

const std::string& GameConstants::AESKey() { return crypto().key; }

const std::string& GameConstants::AESIv() { return crypto().iv; }

std::filesystem::path GameConstants::resourceRoot() {
    const State& s = state();
    return s.root ? *s.root : std::filesystem::path(engine::Resources::root());
}

void GameConstants::setResourceRoot(std::filesystem::path root) {
    State& s = state();
    s.root = std::move(root);
    s.crypto.reset();
}

void GameConstants::setCrypto(std::string key, std::string iv) {
    state().crypto = CryptoPair{std::move(key), std::move(iv)};
}

void GameConstants::reset() { state() = State{}; }

}  // namespace tidewake
