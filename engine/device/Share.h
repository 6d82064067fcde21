#pragma once
// Stand-in for the system's share sheet: every share is recorded for tests.

#include <string>
#include <vector>

namespace engine {

struct ShareRequest {
    std::string subject;   // title of the share, e.g. the screenshot's caption
    std::string text;      // message body
    std::string filePath;  // attached file, empty for none
    std::string mimeType;  // of the file, e.g. "image/png"
    std::string chooserTitle{};   // heading of the share sheet; empty for the system's own
    std::string fileAuthority{};  // content provider the file is offered through (Android), e.g.
                                // "com.tidewake.fishing.fileprovider"; empty for the plain path
    bool grantsWrite = false;   // the receiver may also write the file; reading is always granted
};

class Share {
public:
    // Offers the subject, text and optional file to the system's share sheet (recorded).
    static void share(ShareRequest request);
    // Every share since the last reset, in order.
    static std::vector<ShareRequest> shared();
    // Nothing recorded (for the test harness).
    static void reset();
};

}  // namespace engine
