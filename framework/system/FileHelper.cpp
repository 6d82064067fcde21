/*
 * Joins paths, splits file names at their last dot and lists the files of one folder. getFiles
 * relies on both splitting functions: one tests each name against the excluded extensions, the
 * other shortens the names it returns.
 */
#include "framework/system/FileHelper.h"

#include <filesystem>
#include <system_error>

#include "engine/device/Application.h"
#include "framework/console/Console.h"

namespace Zelkor {

std::string FileHelper::combine(std::string_view path1, std::string_view path2) {
    if (path2.empty()) return std::string(path1);
    if (path1.empty() || path2.front() == '/') return std::string(path2);
    std::string joined(path1);
    if (joined.back() != '/') joined += '/';
    joined += path2;
    return joined;
}

std::string FileHelper::makeDataPath(std::string_view filename) {
    return combine(engine::Application::dataPath(), filename);
}

std::string FileHelper::makePersistentDataPath(std::string_view filename) {
    return combine(engine::Application::persistentDataPath(), filename);
}

std::string FileHelper::getExtension(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    // A missing dot and a dot at the very end both give an empty text; "a.tar.gz" gives ".gz" and
    // ".meta" gives ".meta".
    if (dot == std::string_view::npos || dot + 1 == fileName.size()) return {};
    return std::string(fileName.substr(dot));
}

std::string FileHelper::getFileNameWithoutExtension(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    // Only the last dot counts, so "a.tar.gz" gives "a.tar" and ".meta" gives an empty name.
    return std::string(dot == std::string_view::npos ? fileName : fileName.substr(0, dot));
}

std::vector<std::string> FileHelper::getFiles(std::string_view path, bool withoutExtension,
                                              const std::set<std::string>* exceptExtentions) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error-code forms are used here and in the loop so that a file system failure is logged
    // instead of thrown.
    std::filesystem::directory_iterator it(std::filesystem::path(path), ec);
    if (ec) {
        Console::error("Failed getFiles(), {0} : {1}", std::string(path), ec.message());
        return names;
    }
    const std::filesystem::directory_iterator end;
    while (it != end) {
        std::error_code typeError;
        // An entry whose type cannot be read does not count as a regular file and is skipped
        // without ending the listing.
        if (it->is_regular_file(typeError)) {
            const std::string name = it->path().filename().string();
            if (!exceptExtentions || !exceptExtentions->contains(getExtension(name)))
                names.push_back(withoutExtension ? getFileNameWithoutExtension(name) : name);
        }
        it.increment(ec);
        if (ec) {
            // The names gathered before the failure are still returned.
            Console::error("Failed getFiles(), {0} : {1}", std::string(path), ec.message());
            break;
        }
    }
    return names;
}

}  // namespace Zelkor
