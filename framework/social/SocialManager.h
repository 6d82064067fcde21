#pragma once
// The registry of social platforms: one platform object per kind, each on its own object under
// the manager. A game derives from it: `class Social : public Zelkor::SocialManager<Social>`.

#include <cstdint>
#include <map>
#include <memory>
#include <typeinfo>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "framework/core/DuplicateKey.h"
#include "framework/core/TypeName.h"
#include "framework/singleton/ComponentSingleton.h"
#include "framework/social/SocialPlatform.h"
#include "framework/social/SocialUser.h"

namespace Zelkor {

template <class T>
class SocialManager : public ComponentSingleton<T> {
public:
    using ePlatform = SocialPlatform::ePlatform;

    // Makes a P on a new object under the manager, registers it under its type and initialises
    // it. A second platform of a type already registered throws DuplicateKey and its new object
    // is removed again, so no orphan is left behind.
    template <class P>
    engine::Ref<P> createPlatform(SocialPlatform::InitCallback callback) {
        engine::Ref<engine::SceneObject> object =
            engine::World::createObject(typeNameOf<P>(), &this->transform());
        object->transform().setLocalPosition(engine::Vector3(0, 0, 0));
        engine::Ref<P> platform = object->template addComponent<P>();
        const ePlatform type = platform->type();
        if (m_platforms.contains(type)) {
            engine::World::destroyImmediate(object);
            throw DuplicateKey(detail::keyText(type));
        }
        insertUnique(m_platforms, type, engine::Ref<SocialPlatform>(platform));
        platform->initialize(std::move(callback));
        return platform;
    }
    // The registered platform as P; empty when none or of another type.
    template <class P>
    engine::Ref<P> getPlatform(ePlatform type) const {
        auto it = m_platforms.find(type);
        if (it == m_platforms.end()) return {};
        return it->second.template as<P>();
    }
    bool existPlatform(ePlatform type) const { return static_cast<bool>(platform(type)); }
    bool isLoggedIn(ePlatform type) const {
        engine::Ref<SocialPlatform> p = platform(type);
        return p && p->isLoggedIn();
    }
    bool isInitialized(ePlatform type) const {
        engine::Ref<SocialPlatform> p = platform(type);
        return p && p->isInitialized();
    }
    SocialPlatform::UserPtr getUser(ePlatform type) const {
        engine::Ref<SocialPlatform> p = platform(type);
        return p ? p->user() : nullptr;
    }
    // The platform's sign-in; without one answers (false, "") at once.
    virtual void login(ePlatform type, SocialPlatform::LoginCallback callback) {
        if (engine::Ref<SocialPlatform> p = platform(type)) {
            p->login(std::move(callback));
        } else if (callback) {
            callback(false, "");
        }
    }
    virtual void downloadFriendProfilePhotos(ePlatform type, SocialPlatform::Caller caller, int32_t downloadCount,
                                             SocialPlatform::PhotoCallback callback) {
        if (engine::Ref<SocialPlatform> p = platform(type)) {
            p->downloadFriendProfilePhotos(caller, downloadCount, std::move(callback));
        } else if (callback) {
            callback(nullptr, 0, 0, 0);
        }
    }
    void stopDownloadFriendProfilePhotosRoutine(ePlatform type) {
        if (engine::Ref<SocialPlatform> p = platform(type)) p->stopDownloadFriendProfilePhotosRoutine();
    }
    void loginGuest() { m_guest = std::make_shared<SocialUser>(ePlatform::Guest, "guest", "guest", std::string(), false); }
    const SocialPlatform::UserPtr& guest() const { return m_guest; }

protected:
    engine::Ref<SocialPlatform> platform(ePlatform type) const {
        auto it = m_platforms.find(type);
        return it == m_platforms.end() ? engine::Ref<SocialPlatform>() : it->second;
    }

    std::map<ePlatform, engine::Ref<SocialPlatform>> m_platforms;
    SocialPlatform::UserPtr m_guest;
};

}  // namespace Zelkor
