#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/table/TableRow.h"

namespace Zelkor {

// What the table manager knows of every table.
class ITable {
public:
    virtual ~ITable() = default;

    // Reads the text resource at filename ("Table/FishTable"); every line after the header is
    // deciphered first when both cryptoIv and cryptoKey are given.
    virtual void load(std::string_view filename, std::string_view cryptoIv, std::string_view cryptoKey) = 0;
    // The row with that id; null with an error naming the table's class when absent.
    virtual std::shared_ptr<const TableRow> getRow(int32_t row) const = 0;
    // Whether a row has that id; no message.
    virtual bool existRow(int32_t row) const = 0;
    // Number of rows.
    virtual int32_t rowCount() const = 0;
};

}  // namespace Zelkor
