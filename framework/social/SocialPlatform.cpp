/*
 * Keeps the signed-in user and two parallel friend lists, and fetches profile photos with
 * routines. The public download calls all end in coDownloadProfilePhoto, which runs one request
 * and starts a second routine to report its progress. The batch routine starts one such download
 * per frame and records the handles, so that a stop or restart can end them too. Callbacks tell
 * the two kinds of report apart by curCount: progress carries 0, the closing report of a download
 * carries its own number.
 */
#include "framework/social/SocialPlatform.h"

#include <algorithm>
#include <utility>

#include "engine/net/WebClient.h"
#include "engine/render/Texture2D.h"
#include "engine/routine/Wait.h"
#include "framework/console/Console.h"
#include "framework/social/SocialUser.h"

namespace Zelkor {

namespace {

// Aborts a download when the routine waiting for it is stopped (its frame is destroyed).
struct AbortOnExit {
    std::shared_ptr<engine::WebRequest> request;
    ~AbortOnExit() {
        // A finished request is left alone, since this also runs when the routine ends normally.
        if (request && !request->isDone()) request->abort();
    }
};

bool isHttps(const std::string& url) {
    if (url.size() < 8) return false;
    std::string scheme = url.substr(0, 8);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme == "https://";
}

}  // namespace

void SocialPlatform::initialize(InitCallback callback) {
    // Stored before initPlatform runs, so a platform that finishes later can still answer through
    // m_initCallback.
    m_initCallback = std::move(callback);
    if (!isInitialized()) {
        initPlatform();
    } else if (m_initCallback) {
        m_initCallback(true, isLoggedIn());
    }
}

void SocialPlatform::setUser(UserPtr user) {
    Console::trace("setUser");
    Console::assert_(user != nullptr);
    // Only logs: a second user still replaces the first below.
    Console::assert_(m_user == nullptr);
    m_user = std::move(user);
}

void SocialPlatform::setFriends(std::vector<UserPtr> friends, std::vector<std::string> names) {
    // addFriend sets this flag too, so calling setFriends after it trips the assert.
    Console::assert_(!m_hasFriendList);
    m_hasFriendList = true;
    m_friends = std::move(friends);
    m_friendNames = std::move(names);
}

void SocialPlatform::addFriend(UserPtr friendUser, const std::string& name) {
    // The name is the key: a second friend with the same name is dropped even if its id differs.
    if (std::find(m_friendNames.begin(), m_friendNames.end(), name) != m_friendNames.end()) return;
    m_hasFriendList = true;
    m_friends.push_back(std::move(friendUser));
    m_friendNames.push_back(name);
}

void SocialPlatform::addFriend(ePlatform platform, const std::string& id, const std::string& name,
                               std::shared_ptr<engine::Sprite> profilePhoto, bool isBot) {
    addFriend(std::make_shared<SocialUser>(platform, id, name, std::move(profilePhoto), isBot), name);
}

SocialPlatform::UserPtr SocialPlatform::getFriend(int32_t index) const {
    Console::assert_(index >= 0);
    if (!m_hasFriendList) return nullptr;
    // Valid indices run from 0 to friendCount() - 1; with three friends, 3 already gives the
    // warning and null.
    if (index >= 0 && index < friendCount()) return m_friends[static_cast<std::size_t>(index)];
    Console::warning("Failed getFriend, friendIndex {0}", index);
    return nullptr;
}

int32_t SocialPlatform::friendNameToIndex(const std::string& name) const {
    if (!m_hasFriendList) return -1;
    auto it = std::find(m_friendNames.begin(), m_friendNames.end(), name);
    // The position among the names serves as index into m_friends, so both lists must keep the
    // same order.
    return it == m_friendNames.end() ? -1 : static_cast<int32_t>(it - m_friendNames.begin());
}

void SocialPlatform::forEachFriend(const std::function<void(const UserPtr&)>& callback) const {
    if (!callback) return;
    const std::vector<UserPtr> friends = m_friends;  // a callback may change the list
    for (const UserPtr& f : friends) callback(f);
}

void SocialPlatform::downloadFriendProfilePhotos(Caller caller, int32_t downloadCount, PhotoCallback callback) {
    if (!m_hasFriendList) {
        if (callback) callback(nullptr, 0, 0, 0);
        return;
    }
    // Ends the previous batch first, so its reports do not mix with those of the new one.
    stopDownloadFriendProfilePhotosRoutine();
    m_coDownLoadFriendProfilePhotos =
        startRoutine(coDownloadFriendProfilePhotos(caller, downloadCount, std::move(callback)));
}

void SocialPlatform::stopDownloadFriendProfilePhotosRoutine() {
    // The batch routine goes first, so it cannot add handles while the list below is being
    // emptied.
    if (m_coDownLoadFriendProfilePhotos) stopRoutine(m_coDownLoadFriendProfilePhotos);
    m_coDownLoadFriendProfilePhotos = {};
    for (engine::RoutineHandle handle : m_friendPhotoDownloads)
        if (handle.isRunning()) stopRoutine(handle);
    m_friendPhotoDownloads.clear();
}

void SocialPlatform::downloadFriendProfilePhoto(int32_t friendIndex, Caller caller, PhotoCallback callback) {
    if (m_hasFriendList && friendIndex >= 0) {
        // An index past the end still starts the routine: getFriend gives null, and the report is
        // (null, 1, 1, 0).
        startRoutine(coDownloadProfilePhoto(getFriend(friendIndex), caller, 1, 1, std::move(callback)));
    } else if (callback) {
        callback(nullptr, 1, 1, 1);
    }
}

void SocialPlatform::downloadFriendProfilePhoto(const std::string& friendName, Caller caller,
                                                PhotoCallback callback) {
    // An unknown name becomes -1, which the index version answers with (null, 1, 1, 1).
    downloadFriendProfilePhoto(friendNameToIndex(friendName), caller, std::move(callback));
}

engine::RoutineHandle SocialPlatform::downloadProfilePhoto(UserPtr user, Caller caller, PhotoCallback callback) {
    return startRoutine(coDownloadProfilePhoto(std::move(user), caller, 1, 1, std::move(callback)));
}

engine::Routine SocialPlatform::coDownloadProfilePhoto(UserPtr user, Caller caller, int32_t curCount,
                                                       int32_t maxCount, PhotoCallback callback) {
    // Every report, failures included, reaches the caller only while it exists.
    auto report = [&](UserPtr who, float progress) {
        if (callback && caller) callback(std::move(who), curCount, maxCount, progress);
    };
    // A friend index outside the list arrives here as a null user.
    if (!user) {
        report(nullptr, 0);
        co_return;
    }
    // A user who already has a photo is answered without a request.
    if (user->profilePhotoSprite()) {
        report(user, 1);
        co_return;
    }
    const std::string url = user->imageUrl();
    if (url.empty()) {
        report(nullptr, 0);
        co_return;
    }
    Console::trace("download friend picture {0}", url);
    if (!isHttps(url)) {
        Console::error("Failed download profile photo, error : {0}", "not an https address");
        report(nullptr, 0);
        co_return;
    }
    AbortOnExit download{engine::WebClient::get(url, kPhotoTimeoutSeconds)};
    // Runs alongside this routine on the same request. The callback is passed as a copy because
    // report still needs it.
    startRoutine(coDownloadProgress(download.request, caller, callback));
    while (!download.request->isDone()) co_await engine::nextFrame();

    // Read only after the wait above, when the request is done.
    const std::string error = download.request->error();
    if (!error.empty()) {
        Console::error("Failed download profile photo, error : {0}", error);
        report(nullptr, 0);
        co_return;
    }
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    const std::vector<std::uint8_t> bytes = download.request->bytes();
    if (!texture->loadImage(bytes)) {
        Console::error("Failed download profile photo, error : {0}", "not a PNG image");
        report(nullptr, 0);
        co_return;
    }
    // Set before the report, so the callback can already read the photo from the user it receives.
    user->setProfilePhotoTexture2D(texture);
    report(user, 1);
}

engine::Routine SocialPlatform::coDownloadProgress(std::shared_ptr<engine::WebRequest> download, Caller caller,
                                                   PhotoCallback callback) {
    // The caller is tested again each frame, so progress reports end when it disappears, even if
    // the request is still running.
    while (!download->isDone() && caller) {
        if (callback) callback(nullptr, 0, 0, download->progress());
        co_await engine::nextFrame();
    }
}

engine::Routine SocialPlatform::coDownloadFriendProfilePhotos(Caller caller, int32_t downloadCount,
                                                              PhotoCallback callback) {
    // The list as it stands now: a list replaced meanwhile cannot move the indices under us.
    const std::vector<UserPtr> friends = m_friends;
    // With five friends and a downloadCount of 3, n is 3 and the reports are numbered 1 to 3 of 3;
    // a negative count gives 0 and starts nothing.
    const int32_t n = std::min(static_cast<int32_t>(friends.size()), std::max(downloadCount, 0));
    for (int32_t i = 0; i < n; ++i) {
        m_friendPhotoDownloads.push_back(
            startRoutine(coDownloadProfilePhoto(friends[static_cast<std::size_t>(i)], caller, i + 1, n, callback)));
        // Spreads the starts over frames without waiting for a download to finish, so several can
        // overlap and their reports may arrive out of order.
        co_await engine::nextFrame();
    }
}

}  // namespace Zelkor
