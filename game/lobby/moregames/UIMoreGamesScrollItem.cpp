/*
 * Fills in and runs the cards of the games list. A click on a plain card logs the visit and opens
 * the row's page. The gift card does the same, but first draws a gift and starts a cool-down,
 * unless one is already running for its row. The scheduler keeps the cool-down, not the card, so
 * refresh asks for it again each frame.
 */
#include "game/lobby/moregames/UIMoreGamesScrollItem.h"

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "framework/device/ApplicationHelper.h"
#include "game/club/scheduler/GameSchedulerManager.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/WeightedDraw.h"
#include "game/foundation/Names.h"
#include "game/foundation/TimeHelper.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/services/GameAnalytics.h"
#include "game/ui/UIMessages.h"

namespace Glimmerstep {

namespace {

constexpr float kWaitingGiftOpacity = 0.35f;

/// Its number, for an id that names no game.
std::string nameOf(eMoreGame game) {
    switch (game) {
    case eMoreGame::Skyvetta: return "Skyvetta";
    case eMoreGame::Brineclaw: return "Brineclaw";
    case eMoreGame::Tilemoth: return "Tilemoth";
    case eMoreGame::Halvoric: return "Halvoric";
    case eMoreGame::FaceBook: return "FaceBook";
    case eMoreGame::None: break;
    }
    return std::to_string(static_cast<int>(game));
}

} // namespace

void UIMoreGamesScrollItem::initialize(const UIScrollItemCreateData& createData) {
    UIScrollItem::initialize(createData);
    m_moreGamesRow = createData.as<UIMoreGamesScrollItemCreateData>().moreGamesRow;
    object().setName("Game" + std::to_string(m_moreGamesRow->id));
    if (m_moreGamesRow->spriteName != MoreGamesRow::kNone)
        m_imgGame->setSprite(m_moreGamesRow->spriteName);
    // For None the label is left as it was built, since nameOf would give it a bare number.
    if (m_moreGamesRow->gameType != eMoreGame::None)
        m_name->setText(nameOf(m_moreGamesRow->gameType));
}

void UIMoreGamesScrollItem::onClick() {
    SoundHelper::click();
    // The event names the game by the row's id, not by the gameType that the label uses. An id
    // outside the enum is logged as its number.
    GameAnalytics::logEvent(eAnalytics::EventMoreGames, eAnalytics::ParameterMoreGame,
                            nameOf(static_cast<eMoreGame>(m_moreGamesRow->id)));
    ApplicationHelper::openUrl(m_moreGamesRow->googleUrl);
}

void UIMoreGamesRewardScrollItem::initialize(const UIScrollItemCreateData& createData) {
    UIMoreGamesScrollItem::initialize(createData);
    refresh();
}

void UIMoreGamesRewardScrollItem::onClick() {
    // Only the gift depends on the cool-down; the page opens on every click.
    if (!coolDown()) {
        acquireRewardItem();
        GameSchedulerManager::Instance().CreateMoreGameScheduleWork(*m_moreGamesRow, wallClock().now());
        // Saved before openUrl takes the player out of the game, so that the cool-down is on
        // record by then.
        GameSchedulerManager::Instance().saveWorks();
    }
    UIMoreGamesScrollItem::onClick();
}

void UIMoreGamesRewardScrollItem::refresh() {
    const ScheduleWork* work = coolDown();
    // Halvoric's gift has to wait as well, but its card shows no time, only the dimmed icon.
    const bool countsDown = work && m_moreGamesRow->gameType != eMoreGame::Halvoric;
    m_remainTime->setText(countsDown ? TimeHelper::TimeSpan_MMSS(work->RemainingTime()) : "");
    // Full opacity is set again once the work is gone, so the gift comes back without any message.
    m_imgItem->object().setOpacity(work ? kWaitingGiftOpacity : 1);
}

const ScheduleWork* UIMoreGamesRewardScrollItem::coolDown() const {
    return GameSchedulerManager::Instance().GetScheduleWork(eScheduler::MoreGames, m_moreGamesRow->id);
}

void UIMoreGamesRewardScrollItem::acquireRewardItem() {
    if (const MoreGamesRewardRow* gift = drawByWeight(table<MoreGamesRewardTable>()))
        postMsg<MsgAcquireItemMessageWindow>(gift->rewardItemId, gift->itemCount);
}

} // namespace Glimmerstep
