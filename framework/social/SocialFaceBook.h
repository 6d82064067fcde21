#pragma once
// Facebook: a shell that keeps the callbacks of its requests; no service is reached.

#include <functional>

#include "framework/social/SocialPlatform.h"

namespace Zelkor {

class SocialFaceBook : public SocialPlatform {
public:
    ePlatform type() const override { return ePlatform::FaceBook; }
    // Keeps callback; asserts it is given.
    void login(LoginCallback callback) override;
    void getFriends(int32_t limitCount, FriendsCallback callback) override;
    virtual void getUser(FriendsCallback callback) { m_meCallback = std::move(callback); }
    virtual void getPofilePhoto(FriendsCallback callback) { m_profilePhotoCallback = std::move(callback); }
    virtual void getInvitableFriends(FriendsCallback callback) { m_friendsCallback = std::move(callback); }

    // The service's end of initialisation: logs the status and answers the kept init callback.
    void initCompleteCallback();
    // The service hid or showed the game: the time scale follows (1 shown, 0 hidden).
    void hideEngineCallback(bool isGameShown);

private:
    FriendsCallback m_meCallback;
    FriendsCallback m_profilePhotoCallback;
    FriendsCallback m_friendsCallback;
};

}  // namespace Zelkor
