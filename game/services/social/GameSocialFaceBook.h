#pragma once

#include "framework/social/SocialFaceBook.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The friends platform of the friend ranking. The shipped game does not create one.
class GameSocialFaceBook : public SocialFaceBook {
public:
    bool isLogining() const { return m_isLogining; }
    void setIsLogining(bool isLogining) { m_isLogining = isLogining; }

    /// Fetches the player, starts sending the friends to the server and then calls back. While signed out it does
    /// nothing and never calls back.
    void loadUsers(Action callback);

private:
    bool m_isLogining = false;
};

} // namespace Glimmerstep
