#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Zelkor {

// Enciphers and deciphers a design table line by line: the header line stays plain, every further
// non-empty line becomes its AES text. Input lines may end in CR LF, CR or LF; output lines are
// joined with LF, so empty lines (a trailing line break too) are kept as empty lines.
class AESLines {
public:
    // A key and initialisation vector as Base64 texts.
    struct Keys {
        std::string key;
        std::string iv;
    };

    // A table that cannot be handled; the message names the line (1-based), never the key.
    class Error : public std::runtime_error {
    public:
        explicit Error(const std::string& message) : std::runtime_error(message) {}
    };

    // The lines of a text cut at CR LF, a lone CR and LF; empty lines stay (so "" gives one line).
    static std::vector<std::string_view> splitLines(std::string_view text);
    // Whether iv and key are Base64 of a 16-byte vector and a 16-, 24- or 32-byte key.
    static bool validKeys(std::string_view iv, std::string_view key);
    // The key pair of a JSON object with string members "key" and "iv"; nullopt for anything else,
    // also for a text nested deeper than the engine's JSON limit.
    static std::optional<Keys> readKeys(std::string_view json);
    // The enciphered table. Throws Error for bad keys or a line that is not valid UTF-8.
    static std::string encodeTable(std::string_view table, std::string_view iv, std::string_view key);
    // The plain table of an enciphered one. Throws Error for bad keys or a line that fails to decipher.
    static std::string decodeTable(std::string_view table, std::string_view iv, std::string_view key);
};

}  // namespace Zelkor
