#include "framework/serialize/Deserializer.h"

#include "framework/system/TextResource.h"

namespace Zelkor {

std::optional<std::string> Deserializer::readText(std::string_view filename) {
    return TextResource::load(filename);
}

}  // namespace Zelkor
