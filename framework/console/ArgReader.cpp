/*
 * Names the type an argument holds for argAt's error message.
 */
#include "framework/console/ArgReader.h"

namespace Zelkor::detail {

std::string anyTypeName(const std::any& a) {
    if (!a.has_value()) return "empty";
    return engine::detail::typeName(a.type());
}

}  // namespace Zelkor::detail
