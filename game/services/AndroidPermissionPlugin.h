#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Glimmerstep.h"
#include "game/services/ServiceWait.h"

#include <functional>
#include <string>

namespace Glimmerstep {

/// Asks for the runtime permission that the game needs, in the player's language.
class AndroidPermissionPlugin : public Component {
public:
    using Callback = std::function<void(bool isGranted)>;
    /// With the app in front; the platform's question sends it away. No reply by then is a refusal.
    static constexpr float kAnswerSeconds = 10;

    /// There is one request at a time in the whole game: a second takes the first one's answer.
    void check(Callback callback);
    /// The platform's reply. Anything but a grant is a refusal.
    void PermissionRequestCallbackInternal(const std::string& reply);

    void onFrame() override;
    void onAppPause(bool isPaused) override { m_answer.onAppPause(isPaused); }

private:
    ServiceWait m_answer;
};

} // namespace Glimmerstep
