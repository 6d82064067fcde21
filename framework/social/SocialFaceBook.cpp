/*
 * Stores the callbacks passed to its requests, answers the init callback when initialisation ends,
 * and stops or resumes game time with the game's visibility.
 */
#include "framework/social/SocialFaceBook.h"

#include "engine/core/Time.h"
#include "engine/text/Formatter.h"
#include "framework/console/Console.h"

namespace Zelkor {

void SocialFaceBook::login(LoginCallback callback) {
    Console::assert_(static_cast<bool>(callback));
    // A later login replaces the callback kept here.
    m_loginCallback = std::move(callback);
}

void SocialFaceBook::getFriends(int32_t limitCount, FriendsCallback callback) {
    (void)limitCount;
    // getInvitableFriends writes the same field, so the later of the two calls decides which
    // callback is kept.
    m_friendsCallback = std::move(callback);
}

void SocialFaceBook::initCompleteCallback() {
    const std::string logMessage = engine::format("OnInitCompleteCalled IsLoggedIn='{0}' IsInitialized='{1}'",
                                                  isLoggedIn(), isInitialized());
    Console::debug("FaceBook OnInitComplete() status : {0}, LastResponse {1}, logMessage {2}",
                   "Success - Check log for details", "Success Response: OnInitComplete Called\n", logMessage);
    // SocialPlatform::initialize stores this callback; it may be empty.
    if (m_initCallback) m_initCallback(isInitialized(), isLoggedIn());
}

void SocialFaceBook::hideEngineCallback(bool isGameShown) {
    Console::debug("FaceBook HideUnity isGameShown {0}", isGameShown);
    engine::Time::setTimeScale(isGameShown ? 1.0f : 0.0f);
}

}  // namespace Zelkor
