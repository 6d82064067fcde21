#pragma once
// The framework's argument arrays: a list of values of any type, read with checked readers.

#include <any>
#include <vector>

namespace Zelkor {

using Args = std::vector<std::any>;

}  // namespace Zelkor
