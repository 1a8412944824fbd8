/*
 * Shows a club that can be bought and carries out the purchase. Only the club's index is kept;
 * refresh and onBuy each look the row up again and do nothing if there is none. A purchase records
 * the club, takes the gold, has the lobby show the club and closes the window.
 */
#include "game/lobby/windows/UIClubWindow.h"

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"
#include "game/foundation/BigIntHelper.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/lobby/ClubPicture.h"
#include "game/lobby/UILobby.h"
#include "game/ui/GameUIManager.h"

#include <utility>

namespace Glimmerstep {

void UIClubWindow::initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) {
    GameUIWindow::initialize(createData, std::move(closeCallback));
    m_clubIdx = createData.as<UIClubWindowCreateData>().m_clubIdx;
    refresh();
}

void UIClubWindow::refresh() {
    const ClubRow* club = tableRow<ClubRow>(m_clubIdx);
    if (!club)
        return;
    // A club with no condition club (0) asks for no dancers, and its well says nothing.
    const int earlierIdx = club->OpenConditionClubIdx;
    // existRow is asked first, so an index without a row gives null and hides the condition.
    const ClubRow* earlierClub = tables().existRow(eTable::Club, earlierIdx) ? tableRow<ClubRow>(earlierIdx) : nullptr;
    // The index passed is that of the condition club, not of the club on sale.
    m_btnBuy->setInteractable(User::Instance().userClubData().isCanBuy(earlierIdx));
    showClubPicture(*m_imgSumnail, *club);
    m_textSubject->setText(StringHelper::get(club->ClubNameIdx));
    m_textDescrypt->setText(StringHelper::get(club->ClubDescIdx));
    m_textCondition->object().parent()->setActive(earlierClub != nullptr);
    if (earlierClub)
        m_textCondition->setText(
            StringHelper::get(eString::ClubConditionByDancer, StringHelper::get(earlierClub->ClubNameIdx)));
    m_textBuyCost->setText(BigIntHelper::BigIntToString(club->ClubPrice));
}

void UIClubWindow::onBuy() {
    User& user = User::Instance();
    const ClubRow* club = tableRow<ClubRow>(m_clubIdx);
    if (!club)
        return;
    const BigInt& price = club->ClubPrice;
    SoundHelper::playEffect(eResource::SEPurchase);
    // With too little gold the function leaves here: nothing is bought and this window stays open.
    if (!user.userUserData().IsDecreaseGold(price))
        return GameUIManager::Instance().openNotEnoughMessageWindow(UINotEnoughMessageWindowCreateData::eType::Gold);
    user.userClubData().Buy(m_clubIdx);
    user.userUserData().DecreaseGold(price);
    // Switched off before closing, so another press cannot buy the club twice.
    m_btnBuy->setInteractable(false);
    UILobby::current().showClub(m_clubIdx);
    onClose();
}

} // namespace Glimmerstep
