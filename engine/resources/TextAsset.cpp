/*
 * Decides once, at construction, whether text() can share the raw bytes or needs its own cleaned
 * copy.
 */
#include "engine/resources/TextAsset.h"

#include <string_view>

#include "engine/text/Utf8.h"

namespace engine {

TextAsset::TextAsset(std::string name, std::string bytes)
    : m_name(std::move(name)), m_bytes(std::move(bytes)) {
    // Views the member, since the parameter has been moved from.
    std::string_view view = m_bytes;
    if (view.starts_with("\xEF\xBB\xBF")) view.remove_prefix(3);
    // Equal sizes mean no mark was cut; a valid 8-byte file with one gets a 5-byte copy.
    if (!text::isValidUtf8(view))
        m_text = text::sanitizeUtf8(view);
    else if (view.size() == m_bytes.size())
        m_textIsBytes = true;
    else
        m_text = std::string(view);
}

}  // namespace engine
