#pragma once

#include "framework/core/SceneSingleton.h"
#include "framework/social/SocialPlatform.h"

#include <map>

namespace Zumbrel {

/// Social platforms by type. One that was never created is signed out and answers no login.
class SocialRegistry : public Component {
public:
    using ePlatform = SocialPlatform::ePlatform;

    /// Puts a new platform on a child object. Throws when one of that type exists.
    template <std::derived_from<SocialPlatform> P>
    P& createPlatform(SocialPlatform::InitCallback callback = {}) {
        P& created = object().addChild(shortTypeName(typeid(P))).add<P>();
        registerPlatform(created, std::move(callback));
        return created;
    }
    template <std::derived_from<SocialPlatform> P = SocialPlatform>
    P* getPlatform(ePlatform type) const {
        return dynamic_cast<P*>(findPlatform(type));
    }
    bool existPlatform(ePlatform type) const { return findPlatform(type) != nullptr; }
    bool isLoggedIn(ePlatform type) const;
    bool isInitialized(ePlatform type) const;
    SocialUserPtr getUser(ePlatform type) const;

    virtual void login(ePlatform type, SocialPlatform::LoginCallback callback);
    virtual void downloadFriendProfilePhotos(ePlatform type, Object& caller, int downloadCount,
                                             SocialPlatform::ProgressCallback callback);
    void stopDownloadFriendProfilePhotosRoutine(ePlatform type);

    void loginGuest();
    const SocialUserPtr& guest() const { return m_guest; }

private:
    void registerPlatform(SocialPlatform& created, SocialPlatform::InitCallback callback);
    SocialPlatform* findPlatform(ePlatform type) const;

    std::map<ePlatform, Ref<SocialPlatform>> m_platforms;
    SocialUserPtr m_guest;
};

/// The base of a game's social manager `T`.
template <class T>
using SocialManager = SceneSingleton<T, SocialRegistry>;

} // namespace Zumbrel
