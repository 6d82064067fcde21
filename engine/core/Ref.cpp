/*
 * Builds the NullReference messages for a failed Ref access, telling a handle whose target has
 * died from one that holds no id.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::detail {

std::string typeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so std::free must release it, also if
    // building the string throws.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void throwNullReference(const std::type_info& type, bool wasSet) {
    if (wasSet)
        throw NullReference("The object of type '" + typeName(type) +
                            "' has been destroyed but it is still being accessed.");
    throw NullReference("Object reference not set to an instance of '" + typeName(type) + "'.");
}

}  // namespace engine::detail
