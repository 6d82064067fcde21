/*
 * Builds a mail link and hands it to the platform's URL opener. The address goes into the link
 * unescaped, so it must first pass a strict character check; subject and body may hold any bytes
 * and are percent-encoded instead.
 */
#include "framework/utility/Mail.h"

#include <cctype>

#include "engine/device/Application.h"
#include "framework/console/Console.h"

namespace Zelkor {

namespace {

// The range test comes first because isalnum follows the C locale, which may count bytes from 0x80
// up as letters.
bool isAsciiAlnum(unsigned char c) { return c < 0x80 && std::isalnum(c) != 0; }

bool isLocalChar(unsigned char c) {
    if (isAsciiAlnum(c)) return true;
    // The atom characters of an address, less those that would end or re-shape the link.
    static constexpr std::string_view kAllowed = "!$'*+-/=^_`{|}~.";
    return kAllowed.find(static_cast<char>(c)) != std::string_view::npos;
}

bool isDomain(std::string_view domain) {
    if (domain.empty() || domain.size() > 253) return false;
    std::size_t start = 0;
    // The bound includes the size itself: for "a.b." start reaches 4 after the last dot, the label
    // there is empty, and the domain is refused.
    while (start <= domain.size()) {
        std::size_t dot = domain.find('.', start);
        std::string_view label = domain.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (unsigned char c : label)
            if (!isAsciiAlnum(c) && c != '-') return false;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return true;
}

}  // namespace

bool Mail::isMailAddress(std::string_view address) {
    std::size_t at = address.find('@');
    if (at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos) return false;
    std::string_view local = address.substr(0, at);
    if (local.empty() || local.size() > 64 || local.front() == '.' || local.back() == '.') return false;
    for (unsigned char c : local)
        if (!isLocalChar(c)) return false;
    return isDomain(address.substr(at + 1));
}

std::string Mail::escapeUrl(std::string_view url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Room for the worst case, where every byte grows to three characters.
    out.reserve(url.size() * 3);
    for (unsigned char c : url) {
        if (isAsciiAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";
        } else {
            // High half first, one byte at a time: the two UTF-8 bytes C3 A9 become "%C3%A9".
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

void Mail::send(std::string_view mailto, std::string_view subject, std::string_view body) {
    if (!isMailAddress(mailto)) {
        Console::error("Failed send mail, invalid address {0}", std::string(mailto));
        return;
    }
    std::string link = "mailto:";
    link += mailto;
    link += "?subject=" + escapeUrl(subject) + "&body=" + escapeUrl(body);
    engine::Application::openURL(link);
}

}  // namespace Zelkor
