#pragma once

#include "engine/core/Ref.h"
#include "game/foundation/Glimmerstep.h"

/// Signing in to the friends platform, as the login screen and the ranking panel both offer it.
namespace Glimmerstep::FriendsLogin {

bool isLoggedIn();
/// Without a friends platform it fails at once.
void login(std::function<void(bool success)> callback);
/// Grants the hearts for signing in, unless the player has had them. `then`, if any, runs once they have been shown.
void grantBonusOnce(const Action& then);

} // namespace Glimmerstep::FriendsLogin
