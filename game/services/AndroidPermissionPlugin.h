#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Glimmerstep.h"

#include <functional>
#include <string>

namespace Glimmerstep {

/// Asks for the runtime permission that the game needs, in the player's language.
class AndroidPermissionPlugin : public Component {
public:
    using Callback = std::function<void(bool isGranted)>;

    /// There is one request at a time in the whole game: a second takes the first one's answer.
    void check(Callback callback);
    /// The platform's reply. Anything but a grant is a refusal.
    void PermissionRequestCallbackInternal(const std::string& reply);
};

} // namespace Glimmerstep
