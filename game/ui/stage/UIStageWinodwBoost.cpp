/*
 * Lets the player switch boosts on before a stage and keeps the wallet in step with them. A boost
 * that is on has its price held in the wallet; switching it off returns the gold, and handOver
 * turns the held gold into spent gold. Pausing and disposing both go through equipBlock, so gold
 * and display change together.
 */
#include "game/ui/stage/UIStageWinodwBoost.h"

#include "game/data/StringHelper.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"
#include "game/foundation/BigIntHelper.h"
#include "game/foundation/Names.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/scenes/GameSceneManager.h"
#include "game/ui/GameUIManager.h"

#include <algorithm>
#include <utility>

namespace Glimmerstep {

namespace {

UserUserData& wallet() {
    return User::Instance().userUserData();
}

} // namespace

void UIStageWindowBoostButton::initialize(const UIButtonCreateData& createData, Action callback) {
    UIButton::initialize(createData, std::move(callback));
    const auto& data = createData.as<UIStageWindowBoostButtonCreateData>();
    // Keeps the item, because equipBlock and handOver need its price and type later.
    m_boostItem = data.boostItem;
    m_imgIcon->setSprite(data.spriteName);
    m_price->setText(BigIntHelper::BigIntToString(m_boostItem.boostBlockPrice));
}

void UIStageWindowBoostButton::onClick() {
    UIButton::onClick();
    SoundHelper::playEffect(eResource::SEPurchase);
    equipBlock(!isEquip());
}

void UIStageWindowBoostButton::equipBlock(bool equip) {
    const BigInt& price = m_boostItem.boostBlockPrice;
    // Asking for the present state does nothing, so a price cannot be held or returned twice in a
    // row.
    if (equip == isEquip())
        return;
    // The check comes before any change, so a refusal leaves both the display and the gold as they
    // were.
    if (equip && !wallet().IsDecreaseGold(price))
        return GameUIManager::Instance().openNotEnoughMessageWindow(UINotEnoughMessageWindowCreateData::eType::Gold);
    m_imgEquipBg->setActive(equip);
    if (equip)
        wallet().holdGold(price);
    else
        wallet().returnHeldGold(price);
}

void UIStageWinodwBoost::initialize(int stageTableId) {
    const BoostItemShopRow* row = tableRow<BoostItemShopRow>(stageTableId);
    // A stage without a row hides the panel, and the loop below is then skipped.
    object().setActive(row != nullptr);
    GameSceneManager::Instance().appPaused.connect(*this, &UIStageWinodwBoost::refundWhilePaused);
    for (std::size_t slot = 0; row && slot < m_boostItems.size(); ++slot) {
        UIStageWindowBoostButtonCreateData data;
        data.spriteName = eSpriteBoostName::Names.at(slot);
        data.boostItem = row->boostItems.at(slot);
        m_boostItems[slot]->initialize(data, {});
    }
}

void UIStageWinodwBoost::equipBlocks(bool equip) {
    for (UIStageWindowBoostButton* button : m_boostItems)
        button->equipBlock(equip);
}

void UIStageWinodwBoost::handOver(PlayLoadSceneData& play) {
    // From here on, Dispose and refundWhilePaused leave the gold alone, though the buttons still
    // count as on.
    m_isHandedOver = true;
    for (const UIStageWindowBoostButton* button : m_boostItems) {
        if (button->isEquip()) {
            play.boostMakeTypes.push_back(int(button->boostItem().makeType));
            play.boostPrice += button->boostItem().boostBlockPrice;
        }
    }
    // The whole sum is spent, so play.boostPrice has to be zero on entry. Two boosts at 300 and
    // 500 spend 800.
    wallet().spendHeldGold(play.boostPrice);
}

void UIStageWinodwBoost::Dispose() {
    // A second call is harmless, since the boosts are already off by then.
    if (!m_isHandedOver)
        equipBlocks(false);
}

// The game may never come back from the background, so the gold waits in the wallet meanwhile.
void UIStageWinodwBoost::refundWhilePaused(bool isPaused) {
    if (m_isHandedOver)
        return;
    if (isPaused) {
        // The boosts must be noted before they are switched off, as isEquip would find none
        // afterwards.
        std::ranges::copy_if(m_boostItems, std::back_inserter(m_offWhilePaused), &UIStageWindowBoostButton::isEquip);
        return equipBlocks(false);
    }
    // The list is emptied as it is read, so another resume has nothing to repeat. Each boost
    // passes the gold check again.
    for (UIStageWindowBoostButton* button : std::exchange(m_offWhilePaused, {}))
        button->equipBlock(true);
}

void UIBoostShopWindow::initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) {
    GameUIWindow::initialize(createData, std::move(closeCallback));
    const auto& data = createData.as<UIBoostShopWinodwCreateData>();
    m_boostButton = data.boostButton;
    m_imgBoostBlock->setSprite(data.fileName);
    m_textItemName->setText(StringHelper::get(data.blocknameId));
    m_price->setText(BigIntHelper::BigIntToString(data.boostItem.boostBlockPrice));
    m_btnBuy->setInteractable(wallet().IsDecreaseGold(data.boostItem.boostBlockPrice));
}

void UIBoostShopWindow::onClick() {
    // The purchase is the same equipBlock as a press on the slot, so a boost already on is not
    // charged again.
    if (m_boostButton)
        m_boostButton->equipBlock(true);
    onClose();
}

} // namespace Glimmerstep
