/*
 * Turns table text into cells for a callback, and a type into a short name for messages. Lines go
 * one at a time through optional deciphering, splitting and the callback. Nothing is copied per
 * cell: cells view the caller's text or a reused buffer.
 */
#include "framework/table/TableText.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "framework/crypto/AESDecoder.h"
#include "framework/crypto/AESLines.h"

namespace Zelkor {

namespace {
// Empty cells are kept, so columns hold their positions: "7<TAB><TAB>x" gives three cells, and an
// empty line gives one empty cell.
void splitCells(std::string_view line, TableRow::Cells& cells) {
    cells.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            cells.push_back(line.substr(start));
            return;
        }
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}
}  // namespace

void TableText::forEachLine(std::string_view text, std::string_view cryptoIv, std::string_view cryptoKey,
                            const std::function<void(const TableRow::Cells&)>& onCells) {
    const bool enciphered = !cryptoIv.empty() && !cryptoKey.empty();
    const std::vector<std::string_view> lines = AESLines::splitLines(text);
    // Key and vector decoded once, one cipher context for every line.
    std::optional<AESDecoder> decoder;
    if (enciphered) decoder.emplace(cryptoIv, cryptoKey);
    TableRow::Cells cells;
    std::string plain;
    for (std::size_t n = 1; n < lines.size(); ++n) {
        std::string_view line = lines[n];
        if (enciphered) {
            decoder->decode(line, plain);
            line = plain;
        }
        splitCells(line, cells);
        if (cells.size() < 2) continue;
        // The views last only for this call when deciphering, since the next line overwrites
        // plain.
        onCells(cells);
    }
}

std::string TableText::className(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence free as deleter.
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                               std::free);
    std::string name = status == 0 && raw ? std::string(raw.get()) : std::string(type.name());
    // Drop the namespaces of the outermost name: "tidewake::FishTable" gives "FishTable".
    int depth = 0;
    std::size_t cut = 0;
    for (std::size_t k = 0; k < name.size(); ++k) {
        if (name[k] == '<') ++depth;
        if (name[k] == '>') --depth;
        // Separators inside template arguments don't count: "a::B<c::D>" cuts at 3 and gives
        // "B<c::D>".
        if (depth == 0 && name.compare(k, 2, "::") == 0) cut = k + 2;
    }
    return name.substr(cut);
}

}  // namespace Zelkor
