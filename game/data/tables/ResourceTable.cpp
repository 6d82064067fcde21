/*
 * Keeps a resource's folder and file name as separate cells and joins them anew on each fullPath
 * call.
 */
#include "game/data/tables/ResourceTable.h"

#include "framework/system/FileHelper.h"

namespace tidewake {

void ResourceRow::parse(const Cells& cells, int32_t& i) {
    TableRow::parse(cells, i);
    m_path = toString(cells, i);
    m_fileName = toString(cells, i);
}

std::string ResourceRow::fullPath() const { return Zelkor::FileHelper::combine(m_path, m_fileName); }

}  // namespace tidewake
