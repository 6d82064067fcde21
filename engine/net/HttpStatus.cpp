/*
 * Translates HTTP status codes into identifiers and reason phrases. Both public functions look the
 * code up in one constant table through find() and differ only in the field they return and in
 * their answer for an unlisted code. There is no mutable state, so they can be called from any
 * thread.
 */
#include "engine/net/HttpStatus.h"

#include <array>

namespace engine {

namespace {
// The name and phrase are stored separately because one cannot always be derived from the other:
// 413 is "RequestEntityTooLarge" but "Payload Too Large".
struct Entry {
    long code;
    const char* name;
    const char* phrase;
};

// The array's size is deduced from the entries, so adding a code takes just one line. The lookup
// does not depend on the order, but if a code appeared twice the first entry would win.
constexpr std::array kStatuses{
    Entry{100, "Continue", "Continue"},
    Entry{101, "SwitchingProtocols", "Switching Protocols"},
    Entry{200, "OK", "OK"},
    Entry{201, "Created", "Created"},
    Entry{202, "Accepted", "Accepted"},
    Entry{203, "NonAuthoritativeInformation", "Non-Authoritative Information"},
    Entry{204, "NoContent", "No Content"},
    Entry{205, "ResetContent", "Reset Content"},
    Entry{206, "PartialContent", "Partial Content"},
    Entry{300, "MultipleChoices", "Multiple Choices"},
    Entry{301, "MovedPermanently", "Moved Permanently"},
    Entry{302, "Found", "Found"},
    Entry{303, "SeeOther", "See Other"},
    Entry{304, "NotModified", "Not Modified"},
    Entry{305, "UseProxy", "Use Proxy"},
    Entry{307, "TemporaryRedirect", "Temporary Redirect"},
    Entry{308, "PermanentRedirect", "Permanent Redirect"},
    Entry{400, "BadRequest", "Bad Request"},
    Entry{401, "Unauthorized", "Unauthorized"},
    Entry{402, "PaymentRequired", "Payment Required"},
    Entry{403, "Forbidden", "Forbidden"},
    Entry{404, "NotFound", "Not Found"},
    Entry{405, "MethodNotAllowed", "Method Not Allowed"},
    Entry{406, "NotAcceptable", "Not Acceptable"},
    Entry{407, "ProxyAuthenticationRequired", "Proxy Authentication Required"},
    Entry{408, "RequestTimeout", "Request Timeout"},
    Entry{409, "Conflict", "Conflict"},
    Entry{410, "Gone", "Gone"},
    Entry{411, "LengthRequired", "Length Required"},
    Entry{412, "PreconditionFailed", "Precondition Failed"},
    Entry{413, "RequestEntityTooLarge", "Payload Too Large"},
    Entry{414, "RequestUriTooLong", "URI Too Long"},
    Entry{415, "UnsupportedMediaType", "Unsupported Media Type"},
    Entry{416, "RequestedRangeNotSatisfiable", "Range Not Satisfiable"},
    Entry{417, "ExpectationFailed", "Expectation Failed"},
    Entry{426, "UpgradeRequired", "Upgrade Required"},
    Entry{429, "TooManyRequests", "Too Many Requests"},
    Entry{500, "InternalServerError", "Internal Server Error"},
    Entry{501, "NotImplemented", "Not Implemented"},
    Entry{502, "BadGateway", "Bad Gateway"},
    Entry{503, "ServiceUnavailable", "Service Unavailable"},
    Entry{504, "GatewayTimeout", "Gateway Timeout"},
    Entry{505, "HttpVersionNotSupported", "HTTP Version Not Supported"},
};

// A linear scan; the pointer refers to the constant table and stays valid for the whole program.
// Null means the code is not listed, and callers must check for it.
const Entry* find(long code) {
    for (const auto& entry : kStatuses)
        if (entry.code == code) return &entry;
    return nullptr;
}
}  // namespace

std::string HttpStatus::name(long code) {
    const Entry* entry = find(code);
    // An unlisted code such as 599 gives "599", so the result is never empty.
    return entry ? entry->name : std::to_string(code);
}

std::string HttpStatus::reasonPhrase(long code) {
    const Entry* entry = find(code);
    // The fallback is an empty string, not null, because a std::string must not be built from a
    // null pointer.
    return entry ? entry->phrase : "";
}

}  // namespace engine
