/*
 * Finds a text file under a configurable root folder and reads it whole. load() first refuses
 * paths that isSafe() rejects, then tries the extensions in turn. The root is shared by the whole
 * program, so setRoot() must run before the loads it is meant to affect.
 */
#include "framework/system/TextResource.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace Zelkor {

namespace {
std::string& rootFolder() {
    static std::string folder = "Resources";
    return folder;
}

bool isSafe(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    // Whole path components are compared, so "a..b" passes while "a/../b" is refused.
    for (const auto& part : std::filesystem::path(path))
        if (part == ".." || part == ".") return false;
    return true;
}
}  // namespace

std::optional<std::string> TextResource::load(std::string_view path) {
    if (!isSafe(path)) return std::nullopt;
    for (const char* extension : {".bytes", ".json", ".tsv", ".txt"}) {
        const std::filesystem::path file =
            std::filesystem::path(rootFolder()) / (std::string(path) + extension);
        // Binary mode keeps line ends as stored; a file that cannot be opened just leads to the
        // next extension.
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A leading byte-order mark is not part of the text.
        if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
        return text;
    }
    return std::nullopt;
}

void TextResource::setRoot(std::string folder) {
    rootFolder() = folder.empty() ? "Resources" : std::move(folder);
}

const std::string& TextResource::root() { return rootFolder(); }

}  // namespace Zelkor
