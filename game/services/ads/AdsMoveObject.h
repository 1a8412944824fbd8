#pragma once

#include "engine/scene/Object.h"
#include "framework/math/Mover.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// The gift that now and then floats across the lobby. Catching it and watching an advert wins a random reward.
class AdsMoveObject : public Component {
public:
    /// Stretches `root` over its parent. The button is called "AdsMoveBtn".
    static void build(Object& root);

    /// Hides it until a flight is due. Call it before `GameAdsManager::initializeAdsMoveObject`.
    void initialize();
    void startMove();
    void resetMove();
    bool isMoving() const { return m_isMoving; }

    void onClick();
    /// Its flight is a motion of the lobby's, and rests with it behind a window.
    void onAnimate() override;

private:
    void grantReward();

    Ref<Object> m_adsMoveBtn;
    Ref<Object> m_startPos;
    Ref<Object> m_endPos;
    Mover m_mover;
    bool m_isMoving = false;
    bool m_isStop = true;
};

} // namespace Glimmerstep
