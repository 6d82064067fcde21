#include "game/data/save/GameConstants.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/resources/Resources.h"
#include "framework/console/Console.h"

namespace tidewake {

namespace {

struct CryptoPair {
    std::string key;
    std::string iv;
};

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
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The one place that reads the settings file; every failure is logged and gives empty texts,
// so the cipher fails and no record is overwritten with an empty text.
CryptoPair readCryptoSettings(const std::filesystem::path& file) {
    const std::optional<std::string> text = readSettingsText(file);
    if (!text) {
        Zelkor::Console::error("Failed readCryptoSettings(), {0} is not found", file.string());
        return {};
    }
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    const auto key = json.is_object() ? json.find("key") : json.end();
    const auto iv = json.is_object() ? json.find("iv") : json.end();
    if (json.is_discarded() || !json.is_object() || key == json.end() || iv == json.end() ||
        !key->is_string() || !iv->is_string()) {
        Zelkor::Console::error("Failed readCryptoSettings(), {0} has no key and iv texts", file.string());
        return {};
    }
    return {key->get<std::string>(), iv->get<std::string>()};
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
