#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/table/TableRow.h"

namespace Zelkor {

// The table text format: lines cut at CR LF, a lone CR or LF; the first line a header that is
// never read; with a key pair every further line deciphered on its own (a failure gives the
// empty text); each line cut into cells at every TAB; lines of fewer than two cells skipped.
class TableText {
public:
    // Calls onCells for each data line in order. Exceptions of onCells propagate.
    static void forEachLine(std::string_view text, std::string_view cryptoIv, std::string_view cryptoKey,
                            const std::function<void(const TableRow::Cells&)>& onCells);
    // The class name of a table object for messages: "FishTable", without namespaces.
    static std::string className(const std::type_info& type);
};

}  // namespace Zelkor
