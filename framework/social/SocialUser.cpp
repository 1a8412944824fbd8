/*
 * Builds a user from either an image address or a finished sprite, and turns a texture that
 * arrives later into the sprite.
 */
#include "framework/social/SocialUser.h"

#include "framework/device/GraphicHelper.h"

namespace Zumbrel {

SocialUser::SocialUser(eSocialPlatform platform, std::string id, std::string name, std::string imageUrl, bool isBot)
    : m_platform(platform), m_id(std::move(id)), m_name(std::move(name)), m_imageUrl(std::move(imageUrl)),
      m_isBot(isBot) {}

SocialUser::SocialUser(eSocialPlatform platform, std::string id, std::string name, SpritePtr sprite, bool isBot)
    : m_platform(platform), m_id(std::move(id)), m_name(std::move(name)), m_profilePhotoSprite(std::move(sprite)),
      m_isBot(isBot) {}

void SocialUser::setProfilePhotoTexture(std::optional<Pixels> texture) {
    // An empty texture replaces the stored one but leaves the sprite alone, so a failed decode
    // does not take away a photo that is already there.
    m_profilePhotoTexture = std::move(texture);
    setProfilePhotoSprite();
}

void SocialUser::setProfilePhotoSprite() {
    if (m_profilePhotoTexture)
        m_profilePhotoSprite = GraphicHelper::textureToSprite(m_profilePhotoTexture);
}

} // namespace Zumbrel
