/*
 * Tells the player which goods are short and offers a way to get more. The type from the creation
 * data decides the picture, the text, the single offer that may appear and where the Go button
 * leads. Follow-up steps are passed along as callbacks when the window closes. An advert's result
 * can come back after the window has gone, so its reward does not depend on the window.
 */
#include "game/ui/message/UINotEnoughMessageWindow.h"

#include "framework/core/Console.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/tables/AdsTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/user/User.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/scenes/GameSceneManager.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/UIMessages.h"

#include <utility>

namespace Glimmerstep {

namespace {

using eType = UINotEnoughMessageWindow::eType;

bool hasBoughtStarPack() {
    return User::Instance().userUserData().isPurchaseStar();
}

// Stars lead to the world map from any scene. Gold and hearts open their own windows on the map
// and in a stage; in the lobby, gold opens the shop at its gold tab. Other combinations open
// nothing.
void goForMore(eType type) {
    const GameSceneManager& scenes = GameSceneManager::Instance();
    GameUIManager& windows = GameUIManager::Instance();
    if (type == eType::Star)
        postMsg<MsgGoWorldMap>();
    else if (scenes.isCurrentScene(eScene::WorldMap) || scenes.isCurrentScene(eScene::Play))
        type == eType::Gold ? windows.openGoldWindow() : windows.openHeartWindow();
    else if (type == eType::Gold && scenes.isCurrentScene(eScene::Lobby))
        windows.openLobbyShopWindow(eShopTab::Gold);
}

} // namespace

void UINotEnoughMessageWindow::initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) {
    m_type = createData.as<UINotEnoughMessageWindowCreateData>().type;
    initializeAcquireGoodsButtons();
    GameUIWindow::initialize(createData, std::move(closeCallback));
}

void UINotEnoughMessageWindow::refresh() {
    // The star pack sells once, so its button goes away when the pack has been bought.
    m_btnBuyStar->object().setActive(m_type == eType::Star && !hasBoughtStarPack());
}

void UINotEnoughMessageWindow::onGo() {
    SoundHelper::click();
    // Captures the type by value and not the window, which may be gone when the callback runs.
    onClose([type = m_type] { goForMore(type); });
}

void UINotEnoughMessageWindow::onClose() {
    SoundHelper::click();
    GameUIWindow::onClose();
}

// Each type sets up at most one offer. The buttons of the other two stay inactive, as build() left
// them.
void UINotEnoughMessageWindow::initializeAcquireGoodsButtons() {
    switch (m_type) {
    case eType::Gold:
        m_picture->setSprite(eSprite::IconGold);
        m_desc->setText(StringHelper::getGoShopByEnoughGold());
        return offerAdvert(*m_btnAdsGold, eCountType::Gold, eAdsSystem::NotEnoughWindowGold);
    case eType::Heart:
        m_picture->setSprite(eSprite::IconHeart);
        m_desc->setText(StringHelper::getGoShopByEnoughHeart());
        return offerAdvert(*m_btnAdsHeart, eCountType::Heart, eAdsSystem::NotEnoughWindowHeart);
    case eType::Star:
        m_picture->setSprite(eSprite::IconStar);
        m_desc->setText(StringHelper::get(eString::MsgNotEnoughStar));
        return offerStarPack();
    }
}

void UINotEnoughMessageWindow::offerAdvert(UIAcquireGoodsButton& button, eCountType goods, eAdsSystem placement) {
    // Without a row for this placement the button stays hidden, and the Go button is what remains.
    const AdsSystemRow* offer = tableRow<AdsSystemRow>(placement);
    if (!offer)
        return;
    // The Ref lets the result find out whether the window still exists. The row is held by a plain
    // pointer, so it has to stay valid until the advert ends.
    const AdsResultCallback onResult = [window = Ref<UINotEnoughMessageWindow>(this), offer](bool isDone) {
        if (!isDone)
            return;
        // Made only after a finished advert; one that was broken off grants nothing. Item and
        // count both come from the advert's row.
        const Action grant = [offer] { postMsg<MsgAcquireItemMessageWindow>(offer->rewardItemId, offer->itemCount); };
        // The reward is earned even if the window has been closed behind the advert.
        if (window && !window->isClosing())
            window->onAdvertWatched(grant);
        else
            grant();
    };
    button.object().setActive(true);
    button.initialize(UIAcquireGoodsButtonCreatedata(goods, offer->itemCount),
                      [placement, onResult] { GameAdsManager::Instance().showAds(placement, onResult); });
}

// Called only while the window is open and not yet closing. The grant goes along with the close
// call and is not run here.
void UINotEnoughMessageWindow::onAdvertWatched(const Action& grant) {
    if (m_type == eType::Gold) {
        Console::debug("[Show Ads] Get Gold");
        closeAtOnce(grant);
    } else {
        Console::debug("[Show Ads] Get Heart");
        onClose(grant);
    }
}

void UINotEnoughMessageWindow::offerStarPack() {
    if (const InAppRow* pack = tableRow<InAppRow>(InAppRow::kStarPack)) {
        m_btnBuyStar->initialize(UIAcquireGoodsButtonCreatedata(eCountType::Star, pack->ItemCount),
                                 [this] { onBuyStar(); });
        // The button has been set up by now, so it may be shown, unless the pack is already owned.
        refresh();
    }
}

void UINotEnoughMessageWindow::onBuyStar() {
    // Asks again at the press, since the pack may have been bought after the button was last
    // refreshed. In that case a message appears and this window is not told to close.
    if (hasBoughtStarPack())
        postMsg<MsgOKMessageWindow>(StringHelper::get(eString::MsgNotPurchase), Action(), Action(),
                                    /*lastWindowDeactive=*/true);
    else
        onClose([] { postMsg<MsgOpenPurchaseStarMessageWindow>(); });
}

} // namespace Glimmerstep
