// tablecrypt: enciphers a TSV design table line by line for the build, or deciphers one to inspect it.
//   tablecrypt encode|decode (--key <b64> --iv <b64> | --keyfile <settings.json>) <in> <out>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/crypto/AESLines.h"

namespace {

constexpr const char* kUsage =
    "usage: tablecrypt encode|decode (--key <base64> --iv <base64> | --keyfile <settings.json>) <in> <out>\n";

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // An empty file sets failbit on text, not on the input, and str() still gives an empty string,
    // so it counts as read.
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes what is still buffered, so a late write error shows in the state tested
    // next; a failed open shows there too.
    out.close();
    return static_cast<bool>(out);
}

int usage() {
    std::cerr << kUsage;
    // Status 2 marks a bad command line; file, key and cipher failures return 1 from main.
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || (args[0] != "encode" && args[0] != "decode")) return usage();
    const bool encode = args[0] == "encode";

    std::optional<std::string> key, iv, keyFile;
    std::vector<std::string> paths;
    // Options and paths may come in any order after the mode. An option takes the next argument as
    // its value whatever it looks like, so "--key --iv" makes "--iv" the key.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool takesValue = a == "--key" || a == "--iv" || a == "--keyfile";
        // Keeps every args[++i] below in range.
        if (takesValue && i + 1 >= args.size()) return usage();
        if (a == "--key")
            key = args[++i];
        else if (a == "--iv")
            iv = args[++i];
        else if (a == "--keyfile")
            keyFile = args[++i];
        else if (a.starts_with("--"))
            return usage();
        else
            paths.push_back(a);
    }
    if (paths.size() != 2) return usage();
    if (keyFile && (key || iv)) return usage();
    // Past this point there is either a key file or both key and iv, which is what makes the
    // dereferences at the cipher call valid.
    if (!keyFile && (!key || !iv)) return usage();

    if (keyFile) {
        const auto json = readFile(*keyFile);
        if (!json) {
            std::cerr << "tablecrypt: cannot read " << *keyFile << "\n";
            return 1;
        }
        const auto keys = Zelkor::AESLines::readKeys(*json);
        if (!keys) {
            std::cerr << "tablecrypt: " << *keyFile
                      << ": expected a JSON object with string members \"key\" and \"iv\"\n";
            return 1;
        }
        key = keys->key;
        iv = keys->iv;
    }

    const auto input = readFile(paths[0]);
    if (!input) {
        std::cerr << "tablecrypt: cannot read " << paths[0] << "\n";
        return 1;
    }
    std::string output;
    try {
        // The iv goes before the key; both are strings, so swapping them would still compile.
        output = encode ? Zelkor::AESLines::encodeTable(*input, *iv, *key)
                        : Zelkor::AESLines::decodeTable(*input, *iv, *key);
    } catch (const Zelkor::AESLines::Error& e) {
        std::cerr << "tablecrypt: " << paths[0] << ": " << e.what() << "\n";
        return 1;
    }
    // The output is opened only after the input has been read and converted in full, so a failed
    // conversion leaves an existing output file as it was, and both paths may name the same file.
    if (!writeFile(paths[1], output)) {
        std::cerr << "tablecrypt: cannot write " << paths[1] << "\n";
        return 1;
    }
    return 0;
}
