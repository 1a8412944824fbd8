#pragma once

#include "game/services/net/Packets.h"

/// The friend ranking's four requests. Their answers go into the player's friend cache. Callbacks are optional; they
/// hear false at once when nobody is signed in to the friends platform, and nothing while the device is offline.
namespace Glimmerstep::NetworkHelper {

using Callback = std::function<void(bool success)>;
using FriendsCallback = std::function<void(bool success, const std::vector<S2CStageLastEnterFriendData>& friends)>;

/// Caches the player and the friends and tells the server who they are. Once the server has accepted that, it does
/// nothing and does not call back.
void requestFriends(Callback callback);
/// Adds made-up friends, in a debug build that asks for them and talks to the development server.
void addBotFriendIds(std::vector<std::string>& ids);

/// Also corrects the server when it has less than the player's best score.
void requestStageRanking(int stageId, Callback callback);
void requestStageClear(int stageId, int score, Callback callback);
/// Which friends stand on the stages of a page of the world map. A page that is still fresh answers false.
void requestStageLastEnterFriend(int mapId, FriendsCallback callback);

} // namespace Glimmerstep::NetworkHelper
