#pragma once
// Base of a social platform: its signed-in user, the friend list and profile-photo downloads.
// Concrete platforms (the device's game service, Facebook, Twitter) override the virtual steps.
// Photo callbacks reach the caller only while the caller object still exists.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {
class Sprite;
class WebRequest;
}  // namespace engine

namespace Zelkor {

class SocialUser;

class SocialPlatform : public engine::Behaviour {
public:
    enum class ePlatform : int32_t { None = 0, Guest = 1, FaceBook = 2, Google = 3, Apple = 4, Twitter = 5, Line = 6 };

    using UserPtr = std::shared_ptr<SocialUser>;
    using InitCallback = std::function<void(bool initialized, bool loggedIn)>;
    // error is empty on success (and where the platform gives none).
    using LoginCallback = std::function<void(bool success, const std::string& error)>;
    using FriendsCallback = std::function<void(bool ok)>;
    // user is null for progress reports and failures; progress 0..1.
    using PhotoCallback = std::function<void(UserPtr user, int32_t curCount, int32_t maxCount, float progress)>;
    using Caller = engine::Ref<engine::Object>;

    // Seconds a photo download may take.
    static constexpr double kPhotoTimeoutSeconds = 30;

    virtual ePlatform type() const { return ePlatform::None; }
    virtual bool isLoggedIn() const { return false; }
    virtual bool isInitialized() const { return false; }
    // Keeps callback; initialises the platform, or answers (true, isLoggedIn) when it already is.
    virtual void initialize(InitCallback callback);
    virtual void initPlatform() {}
    // With a friend list: restarts the friend-photo routine; else callback(null, 0, 0, 0).
    virtual void downloadFriendProfilePhotos(Caller caller, int32_t downloadCount, PhotoCallback callback);
    virtual void downloadFriendProfilePhoto(int32_t friendIndex, Caller caller, PhotoCallback callback);
    virtual void login(LoginCallback callback) { m_loginCallback = std::move(callback); }
    virtual void getFriends(int32_t limitCount, FriendsCallback callback) {
        (void)limitCount;
        (void)callback;
    }
    virtual void getInvatableFriends(FriendsCallback callback) { (void)callback; }

    const UserPtr& user() const { return m_user; }
    const std::vector<std::string>& friendNames() const { return m_friendNames; }
    int32_t friendCount() const { return static_cast<int32_t>(m_friends.size()); }

    // Stores the user; asserts it is set and that none was set before (both only log).
    void setUser(UserPtr user);
    // Stores both lists; asserts the list is given and none was set before.
    void setFriends(std::vector<UserPtr> friends, std::vector<std::string> names);
    // Appends both unless the name is already listed.
    void addFriend(UserPtr friendUser, const std::string& name);
    void addFriend(ePlatform platform, const std::string& id, const std::string& name,
                   std::shared_ptr<engine::Sprite> profilePhoto, bool isBot);
    // The friend at index, or null (a warning for an index outside the list, negative included).
    UserPtr getFriend(int32_t index) const;
    void forEachFriend(const std::function<void(const UserPtr&)>& callback) const;
    void downloadFriendProfilePhoto(const std::string& friendName, Caller caller, PhotoCallback callback);
    // Stops the friend-photo routine and every per-friend download it started.
    void stopDownloadFriendProfilePhotosRoutine();
    // Downloads one user's photo; returns the routine's handle.
    engine::RoutineHandle downloadProfilePhoto(UserPtr user, Caller caller, PhotoCallback callback);

protected:
    int32_t friendNameToIndex(const std::string& name) const;
    engine::Routine coDownloadProfilePhoto(UserPtr user, Caller caller, int32_t curCount, int32_t maxCount,
                                           PhotoCallback callback);
    engine::Routine coDownloadProgress(std::shared_ptr<engine::WebRequest> download, Caller caller,
                                       PhotoCallback callback);
    engine::Routine coDownloadFriendProfilePhotos(Caller caller, int32_t downloadCount, PhotoCallback callback);

    UserPtr m_user;
    bool m_hasFriendList = false;
    std::vector<std::string> m_friendNames;
    std::vector<UserPtr> m_friends;
    engine::RoutineHandle m_coDownLoadFriendProfilePhotos;
    // Per-friend downloads started by the friend-photo routine, stopped with it.
    std::vector<engine::RoutineHandle> m_friendPhotoDownloads;
    InitCallback m_initCallback;
    LoginCallback m_loginCallback;
};

}  // namespace Zelkor
