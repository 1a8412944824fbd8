#pragma once

#include "framework/social/SocialPlatform.h"

namespace Zumbrel {

/// The shell of a friends platform: it keeps its callers' callbacks for a subclass with a service to answer.
class SocialFaceBook : public SocialPlatform {
public:
    using PhotoCallback = std::function<void(const std::optional<Pixels>&)>;

    ePlatform type() const override { return ePlatform::FaceBook; }
    void login(LoginCallback callback) override;
    void getFriends(int, ResultCallback callback) override { m_friendsCallback = std::move(callback); }

    virtual void getUser(ResultCallback callback) { m_meCallback = std::move(callback); }
    virtual void getPofilePhoto(PhotoCallback callback) { m_profilePhotoCallback = std::move(callback); }
    // Not an override: every platform's getInvatableFriends stays a no-op, and this is the service's own request.
    virtual void getInvitableFriends(ResultCallback callback) { // NOLINT(bugprone-virtual-near-miss)
        m_friendsCallback = std::move(callback);
    }

    /// For the service to call once it has started.
    void initCompleteCallback();
    /// For the service to call when its overlay opens or closes. The game stands still beneath it.
    void hideAppCallback(bool isGameShown);

protected:
    ResultCallback m_meCallback;
    PhotoCallback m_profilePhotoCallback;
    ResultCallback m_friendsCallback;
};

} // namespace Zumbrel
