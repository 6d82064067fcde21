#pragma once

#include <cstdint>
#include <string>

#include "framework/table/Table.h"
#include "framework/table/TableRow.h"

namespace tidewake {

// A template, sound or panel by folder and file name.
class ResourceRow : public Zelkor::TableRow {
public:
    void parse(const Cells& cells, int32_t& i) override;

    const std::string& path() const { return m_path; }
    const std::string& fileName() const { return m_fileName; }
    // path and fileName joined with one "/".
    std::string fullPath() const;

private:
    std::string m_path;
    std::string m_fileName;
};

class ResourceTable : public Zelkor::Table<ResourceRow> {};

}  // namespace tidewake
