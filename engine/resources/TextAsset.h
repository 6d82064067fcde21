#pragma once
// A text resource: a UTF-8 file of the resource folder ("Table/FishTable" from
// Table/FishTable.tsv), kept both as its bytes and as text.

#include <string>

namespace engine {

class TextAsset {
public:
    // name: the file name without extension; bytes: the file's content as read.
    TextAsset(std::string name, std::string bytes);

    const std::string& name() const { return m_name; }
    // The content as UTF-8 text: a leading byte-order mark removed, invalid sequences as U+FFFD.
    const std::string& text() const { return m_textIsBytes ? m_bytes : m_text; }
    // The content exactly as in the file (enciphered or binary data).
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_name;
    std::string m_bytes;
    std::string m_text;          // empty when the bytes are the text as they stand
    bool m_textIsBytes = false;  // so a large table is not held twice
};

}  // namespace engine
