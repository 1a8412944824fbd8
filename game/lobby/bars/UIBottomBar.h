#pragma once

#include "framework/ui/ScreenFitters.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// A bar that rests on the advert banner, and on the screen's edge for a player who has bought the adverts off.
class UIBottomBar : public UIIphoneXAnchoredPositionAdjust {
public:
    void noAds();
    void onCreate() override;

protected:
    /// For the builder: the bar's object, as wide as the screen.
    static Object& addBar(Object& parent, float height);
};

} // namespace Glimmerstep
