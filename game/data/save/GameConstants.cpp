#include "game/data/save/GameConstants.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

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

std::filesystem::path executableFolder() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && !exe.empty()) return exe.parent_path();
    return std::filesystem::current_path(error);
}

// The one place that reads the settings file; every failure is logged and gives empty texts,
// so the cipher fails and no record is overwritten with an empty text.
CryptoPair readCryptoSettings(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Zelkor::Console::error("Failed readCryptoSettings(), {0} is not found", file.string());
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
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
    State& s = state();
    if (!s.root) s.root = executableFolder() / "Resources";
    return *s.root;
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
