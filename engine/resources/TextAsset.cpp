/*
 * Derives the text once, at construction, and leaves the stored bytes as they were read.
 */
#include "engine/resources/TextAsset.h"

#include <string_view>

#include "engine/text/Utf8.h"

namespace engine {

TextAsset::TextAsset(std::string name, std::string bytes)
    : m_name(std::move(name)), m_bytes(std::move(bytes)) {
    // Views the member, since the parameter was moved from.
    std::string_view view = m_bytes;
    if (view.starts_with("\xEF\xBB\xBF")) view.remove_prefix(3);
    m_text = text::isValidUtf8(view) ? std::string(view) : text::sanitizeUtf8(view);
}

}  // namespace engine
