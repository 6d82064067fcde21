#pragma once
// A user of a social platform: id, name, profile-photo address and the photo once downloaded.

#include <memory>
#include <string>

#include "engine/render/Texture2D.h"
#include "engine/resources/Sprite.h"
#include "framework/social/SocialPlatform.h"

namespace Zelkor {

class SocialUser {
public:
    using ePlatform = SocialPlatform::ePlatform;

    SocialUser(ePlatform platform, std::string id, std::string name, std::string imageUrl, bool isBot);
    SocialUser(ePlatform platform, std::string id, std::string name, std::shared_ptr<engine::Sprite> profilePhotoSprite,
               bool isBot);

    ePlatform platform() const { return m_platform; }
    const std::string& id() const { return m_id; }
    const std::string& name() const { return m_name; }
    const std::string& imageUrl() const { return m_imageUrl; }
    bool isBot() const { return m_isBot; }
    const std::shared_ptr<engine::Texture2D>& profilePhotoTexture2D() const { return m_profilePhotoTexture2D; }
    // Sets the photo and makes its sprite.
    void setProfilePhotoTexture2D(std::shared_ptr<engine::Texture2D> texture);
    const std::shared_ptr<engine::Sprite>& profilePhotoSprite() const { return m_profilePhotoSprite; }
    // With a texture: a sprite over the whole texture, pivot at the centre.
    void setProfilePhotoSprite();

private:
    ePlatform m_platform = ePlatform::None;
    std::string m_id;
    std::string m_name;
    std::string m_imageUrl;
    std::shared_ptr<engine::Texture2D> m_profilePhotoTexture2D;
    std::shared_ptr<engine::Sprite> m_profilePhotoSprite;
    bool m_isBot = false;
};

}  // namespace Zelkor
