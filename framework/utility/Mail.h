#pragma once
// Opens the device's mail application with a prepared message through a "mailto:" link.

#include <string>
#include <string_view>

namespace Zelkor {

class Mail {
public:
    // Opens "mailto:<mailto>?subject=<subject>&body=<body>" with subject and body escaped.
    // An address that is not one (no single '@', empty parts, characters that would change the
    // link such as '?', '&', '#', '%' or white space) is refused with an error and nothing opens.
    static void send(std::string_view mailto, std::string_view subject, std::string_view body);
    // UTF-8 percent-encoding for a URL: letters, digits and "-._~" stay, every other byte is
    // %XX, a space becomes "%20" (a '+' in the input becomes "%2B").
    static std::string escapeUrl(std::string_view url);
    // True for a plain address local@domain: printable ASCII without the link's delimiters,
    // a domain of dot-separated labels of letters, digits and '-'.
    static bool isMailAddress(std::string_view address);
};

}  // namespace Zelkor
