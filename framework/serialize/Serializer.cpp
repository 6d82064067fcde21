/*
 * Puts JSON text into a file unchanged, replacing old content.
 */
#include "framework/serialize/Serializer.h"

#include <fstream>

namespace Zelkor {

void Serializer::writeText(std::string_view filename, const std::string& json) {
    std::ofstream out{std::string(filename), std::ios::binary | std::ios::trunc};
    if (out) out.write(json.data(), static_cast<std::streamsize>(json.size()));
    // Closing flushes the buffer, so a late write failure also reaches the check.
    out.close();
    if (!out) Console::error("Failed Serializer, can not write {0}", std::string(filename));
}

}  // namespace Zelkor
