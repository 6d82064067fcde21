#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Zelkor {

// Paths in the application's data folders and folder listings. Paths use '/' as separator.
class FileHelper {
public:
    // path1 and path2 joined with one '/': path2 alone when it is absolute or path1 is empty,
    // path1 alone when path2 is empty, no extra '/' when path1 already ends in one.
    static std::string combine(std::string_view path1, std::string_view path2);
    // filename under the application's data folder.
    static std::string makeDataPath(std::string_view filename);
    // filename under the folder that persists between runs.
    static std::string makePersistentDataPath(std::string_view filename);
    // Names of the files directly in the folder path, in the file system's order, without their
    // folder (and without their extension when withoutExtension); files whose extension, with
    // its dot (".meta"), is in exceptExtentions are left out (nullptr leaves none out). A folder
    // that cannot be listed logs an error and gives an empty list.
    static std::vector<std::string> getFiles(std::string_view path, bool withoutExtension,
                                             const std::set<std::string>* exceptExtentions = nullptr);
    // The extension of a file name with its dot (".png"), "" when there is none.
    static std::string getExtension(std::string_view fileName);
    // The file name without its extension ("a.png" gives "a").
    static std::string getFileNameWithoutExtension(std::string_view fileName);
};

}  // namespace Zelkor
