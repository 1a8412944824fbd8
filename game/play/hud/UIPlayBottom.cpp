/*
 * Runs the item buttons below the board. A tap depends on the field: while an item is in use it
 * cancels that item, and when the field is ready it starts the button's own item or, with none
 * left, offers an advert. The advert's reward goes into the play data, and refresh() then draws
 * the button again from the current counts.
 */
#include "game/play/hud/UIPlayBottom.h"

#include "engine/ui/Button.h"
#include "framework/core/Console.h"
#include "game/data/StringHelper.h"
#include "game/data/tables/AdsTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/data/user/User.h"
#include "game/field/GameFieldManager.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/messages/GameSignals.h"
#include "game/play/PlayScene.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/ui/UIMessages.h"

namespace Glimmerstep {

void UIPlayItemButton::initialize(const UIButtonCreateData& createData, Action callback) {
    UIButton::initialize(createData, std::move(callback));
    const auto& data = createData.as<UIPlayItemButtonCreateData>();
    m_playScene = data.playScene;
    m_itemType = data.itemType;
    m_itemRow = tableRow<ItemRow>(m_itemType);
    // The return comes before the signal is connected, and onClick() tests the row again, so a
    // button without a row stays out of play.
    if (!m_itemRow) { // Logged by the lookup: the bar goes without this item.
        object().setActive(false);
        return;
    }
    m_icon->setSprite(m_itemRow->texName);
    // The signal's item is ignored, so each button redraws for a change to any item.
    gameSignals().itemShopWindowUserItemRefresh.connect(*this, [this](eItem) { refresh(); });
    refresh();
}

int UIPlayItemButton::remainCount() const {
    return m_playScene->playdataController().getItemCount(m_itemType);
}

void UIPlayItemButton::onClick() {
    if (!m_playScene || !m_itemRow)
        return;
    UIButton::onClick();
    const GameFieldManager& field = m_playScene->fieldMgr();
    // This test comes before the one for Ready, so a tap on any of the buttons puts back the item
    // in hand, whichever it is.
    if (field.isIn(FieldStateMachine::eCase::UseItem))
        return m_playScene->itemActionMgr().cancel();
    if (!field.isIn(FieldStateMachine::eCase::Ready))
        return;
    if (remainCount() > 0)
        m_playScene->itemActionMgr().createAction(m_itemType, m_itemRow->resourceId);
    else if (!m_isUseAds)
        postMsg<MsgYesNoMessageWindow>(StringHelper::get(eString::MsgGetItemByShowAds),
                                       guarded(*this, [this] { showAds(); }));
}

void UIPlayItemButton::showAds() {
    GameAdsManager::Instance().showAds(m_itemRow->adsSystemId, guarded(*this, [this](bool isDone) {
                                           // An advert that was not completed changes nothing, so
                                           // the offer stays open.
                                           if (isDone)
                                               receiveAdsItem();
                                       }));
}

void UIPlayItemButton::receiveAdsItem() {
    Console::debug("[Show Ads] Get Item ");
    Console::debug(StringHelper::get(m_itemRow->nameId));
    const AdsSystemRow& advert = *tableRow<AdsSystemRow>(m_itemRow->adsSystemId);
    // Set before refresh(), which needs it to tell a button that can still offer an advert from
    // one that is spent.
    m_isUseAds = true;
    m_playScene->playdataController().increaseItem(m_itemType, advert.itemCount);
    postMsg<MsgAcquireItemMessageWindow>(advert.rewardItemId, advert.itemCount);
    refresh();
}

void UIPlayItemButton::refresh() {
    constexpr Color kSpent{0.5f, 0.5f, 0.5f};
    // Having none left is not enough: at 0 the button stays bright and shows the advert icon until
    // the advert has been used. After that, 0 turns it grey and stops it taking taps.
    const bool isSpent = remainCount() == 0 && m_isUseAds;
    m_textRemainCount->setText(std::to_string(remainCount()));
    m_textTotalCount->setText(std::to_string(User::Instance().userItemData().GetItemCount(m_itemType)));
    m_imgAds->setActive(remainCount() == 0);
    m_icon->setColor(isSpent ? kSpent : Color::white());
    buttonComponent()->setInteractable(!isSpent);
}

void UIPlayBottom::initialize(PlayScene& playScene) {
    for (const auto& [item, button] : m_itemButtons)
        button->initialize(UIPlayItemButtonCreateData(playScene, item), {});
    GameAdsManager::Instance().adsRemoved.connect(*this, &UIPlayBottom::noAds);
    // Called once by hand as well, since a player may have bought the adverts off before this
    // stage and no signal would come.
    noAds();
}

void UIPlayBottom::noAds() {
    if (User::Instance().userUserData().isNoAds())
        object().setAnchoredPosition({object().anchoredPosition().x, 0});
}

} // namespace Glimmerstep
