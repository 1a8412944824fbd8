#pragma once

#include "engine/draw/Sprite.h"
#include "framework/core/Zumbrel.h"

#include <memory>
#include <string>

namespace Zumbrel {

/// Known to the rest of the game as `SocialPlatform::ePlatform`.
enum class eSocialPlatform { None, Guest, FaceBook, Google, Apple, Twitter, Line };

/// One person of a social platform.
class SocialUser {
public:
    SocialUser(eSocialPlatform platform, std::string id, std::string name, std::string imageUrl, bool isBot);
    SocialUser(eSocialPlatform platform, std::string id, std::string name, SpritePtr sprite, bool isBot);

    eSocialPlatform platform() const { return m_platform; }
    const std::string& id() const { return m_id; }
    const std::string& name() const { return m_name; }
    const std::string& imageUrl() const { return m_imageUrl; }
    /// Null until there is a photo.
    const SpritePtr& profilePhotoSprite() const { return m_profilePhotoSprite; }
    /// A made-up friend.
    bool isBot() const { return m_isBot; }

    void setProfilePhotoTexture(std::optional<Pixels> texture);
    /// Makes the sprite from the texture, when there is one.
    void setProfilePhotoSprite();

private:
    eSocialPlatform m_platform;
    std::string m_id;
    std::string m_name;
    std::string m_imageUrl;
    std::optional<Pixels> m_profilePhotoTexture;
    SpritePtr m_profilePhotoSprite;
    bool m_isBot;
};

/// Shared with the downloads that may outlast a user's place in a list.
using SocialUserPtr = std::shared_ptr<SocialUser>;

} // namespace Zumbrel
