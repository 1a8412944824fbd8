/*
 * Places a bar 720 wide one banner height above the bottom edge, and lowers it to y = 0 when
 * adsRemoved fires and the user data confirms the purchase. The x position is kept.
 */
#include "game/lobby/bars/UIBottomBar.h"

#include "engine/scene/Object.h"
#include "game/data/user/User.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/ui/kit/WindowFrame.h"

namespace Glimmerstep {

Object& UIBottomBar::addBar(Object& parent, float height) {
    return parent.addChild("Bottom")
        .setPivot(Anchor::Bottom)
        .place({0, Kit::kBannerHeight}, {720, height}, Anchor::Bottom);
}

void UIBottomBar::onCreate() {
    GameAdsManager::Instance().adsRemoved.connect(*this, &UIBottomBar::noAds);
}

void UIBottomBar::noAds() {
    if (User::Instance().userUserData().isNoAds())
        object().setAnchoredPosition({object().anchoredPosition().x, 0});
}

} // namespace Glimmerstep
