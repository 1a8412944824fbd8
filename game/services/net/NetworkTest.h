#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// For a developer's scene: four button handlers that each send the server a sample packet and log how it went.
class NetworkTest : public Component {
public:
    void onCreate() override;

    void onFriendList();
    void onStageRanking();
    void onStageClear();
    void onStageLastEnterFriend();
};

} // namespace Glimmerstep
