#pragma once
// A type's own name without its namespaces ("SocialGoogle"), as objects named after a type use.

#include <string>
#include <typeinfo>

#include "engine/core/Ref.h"

namespace Zelkor {

template <class T>
std::string typeNameOf() {
    std::string name = engine::detail::typeName(typeid(T));
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace Zelkor
