#pragma once

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "game/data/tables/eAdsSystem.h"
#include "game/ui/GameUIWindow.h"
#include "game/ui/UIAcquireGoodsButton.h"
#include "game/ui/WindowCreateData.h"

namespace Glimmerstep {

/// Tells the player that gold, hearts or stars are short. It leads to where more can be had, and makes an offer: an
/// advert for gold and hearts, the one-time pack for stars.
class UINotEnoughMessageWindow : public GameUIWindow {
public:
    using eType = UINotEnoughMessageWindowCreateData::eType;

    UINotEnoughMessageWindow() : GameUIWindow(Motion::Scaled) {}
    static void build(Object& root);

    void initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) override;
    void refresh() override;

    void onGo();
    using GameUIWindow::onClose;
    void onClose() override;

private:
    void initializeAcquireGoodsButtons();
    void offerAdvert(UIAcquireGoodsButton& button, eCountType goods, eAdsSystem placement);
    void onAdvertWatched(const Action& grant);
    void offerStarPack();
    void onBuyStar();

    eType m_type = eType::Gold;
    Ref<UIAcquireGoodsButton> m_btnBuyStar;
    Ref<UIAcquireGoodsButton> m_btnAdsGold;
    Ref<UIAcquireGoodsButton> m_btnAdsHeart;
    Ref<Image> m_picture;
    Ref<Text> m_desc;
};

} // namespace Glimmerstep
