/*
 * Writes and renames in a fixed order: the inner block closes the stream first, and a failed write
 * returns before the old file is touched.
 */
#include "app/FileReplace.h"

#include <fstream>
#include <string>
#include <system_error>

namespace tidewake {

bool replaceFileWhole(const std::filesystem::path& file, std::string_view text) {
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    return !ec;
}

}  // namespace tidewake
