/*
 * Runs the side drawer and its buttons. UILobbySide creates the panel and passes refreshes on to
 * it; the panel keeps m_isOpen, from which its position, the arrow's direction and the place of
 * the notice mark all follow. `beginShut` changes just that flag, and `onStart` then places the
 * drawer accordingly. Most buttons open a window or a service screen, while the purchase buttons
 * first check what the player already owns.
 */
#include "game/lobby/bars/UILobbySide.h"

#include "engine/scene/World.h"
#include "framework/core/Console.h"
#include "framework/core/RoutineHelper.h"
#include "game/data/StringHelper.h"
#include "game/data/eString.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/user/User.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/messages/GameSignals.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/services/InAppManager.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/services/social/GameSocialApple.h"
#include "game/services/social/GameSocialManager.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/UIMessages.h"

namespace Glimmerstep {

namespace {

void sayAlreadyBought() {
    postMsg<MsgOKMessageWindow>(StringHelper::get(eString::MsgNotPurchase));
}

void buyNoAds() {
    const InAppRow* product = tableRow<InAppRow>(InAppRow::kNoAds);
    if (!product) // Logged by the lookup: there is nothing to buy.
        return;
    // The callback carries the purchase into effect by telling the adverts manager, so nothing
    // changes when `buy` is merely called.
    InAppManager::Instance().buy(product->productId, [] {
        GameAdsManager::Instance().noAds();
        Console::trace("Buy No Ads");
    });
}

} // namespace

void UILobbySide::initialize(bool isOpen) {
    // The drawer is built without the restore button, so it has three rows of two.
    const Builder build = [](Object& root) { UILobbySidePanel::build(root, /*canRestore=*/false); };
    m_panel = world().instantiate(build, "SidePanel", &object()).get<UILobbySidePanel>();
    // Must come before the panel's `onStart`, which reads the flag once to place the drawer. Later
    // it would change the flag and leave the drawer where it is.
    if (!isOpen)
        m_panel->beginShut();
    gameSignals().lobbySideRefresh.connect(*this, &UILobbySide::refresh);
}

void UILobbySidePanel::onStart() {
    // Sets the position directly, without a slide, so the drawer first appears already open or
    // shut.
    m_panel->setLocalPosition((m_isOpen ? m_endPos : m_startPos)->localPosition());
    m_arrow->setScale({m_isOpen ? 1 : -1, 1});
    refresh();
}

void UILobbySidePanel::refreshMarkPointer() {
    const UserRouletteData& roulette = User::Instance().userRouletteData();
    // A spin is on offer if any one of three things holds: spins are left, an advert spin is
    // available, or isShowAdsRoulette is false.
    const bool canSpin = roulette.rouletteCount() > 0 || roulette.hasAdvertSpin() || !roulette.isShowAdsRoulette();
    // The same notice has two places: on the handle while the drawer is shut, and on the roulette
    // button while it is open. At most one of them shows.
    m_markPointer->setActive(canSpin && !m_isOpen);
    m_markPointerRoulette->setActive(canSpin && m_isOpen);
}

void UILobbySidePanel::onOpen() {
    constexpr float kSlideSeconds = 0.1f;
    SoundHelper::click();
    m_isOpen = !m_isOpen;
    // Both ends are chosen after the flag has flipped. On opening, the drawer goes from m_startPos
    // to m_endPos, x = 90 to x = -70, in a tenth of a second.
    const Vec2 from = (m_isOpen ? m_startPos : m_endPos)->localPosition();
    const Vec2 to = (m_isOpen ? m_endPos : m_startPos)->localPosition();
    // An earlier slide is stopped first, since two routines would otherwise both set the drawer's
    // position.
    m_coOpen.stop();
    m_coOpen = startRoutine(RoutineHelper::coLerpVector2(kSlideSeconds, from, to, /*isScaledDeltaTime=*/true,
                                                         [this](Vec2 at) { m_panel->setLocalPosition(at); }));
    // A negative x scale mirrors the arrow, so one picture serves both directions.
    m_arrow->setScale({m_isOpen ? 1 : -1, 1});
    // The notice mark has to change places with each flip of m_isOpen.
    refresh();
}

void UILobbySidePanel::onLeaderBoard() {
    SoundHelper::click();
    GameSocialManager::Instance().showLeaderboardUI();
}

void UILobbySidePanel::onAchievement() {
    SoundHelper::click();
    GameSocialManager::Instance().showAchievementsUI();
}

void UILobbySidePanel::onMoreGame() {
    SoundHelper::click();
    GameUIManager::Instance().openMoreGamesWindow();
}

void UILobbySidePanel::onRoulette() {
    SoundHelper::click();
    GameUIManager::Instance().openRouletteWindow();
}

void UILobbySidePanel::onNoAds() {
    SoundHelper::click();
    // Three cases: an owner is told so, a purchase under way makes the press do nothing but click,
    // and otherwise the player is asked, with `buyNoAds` run on yes.
    if (User::Instance().userUserData().isNoAds())
        sayAlreadyBought();
    else if (!InAppManager::Instance().isPurchasing())
        postMsg<MsgYesNoMessageWindow>(StringHelper::get(eString::MsgAskPurchase, StringHelper::get(eString::NoAds)),
                                       buyNoAds);
}

void UILobbySidePanel::onPurchaseStar() {
    SoundHelper::click();
    if (User::Instance().userUserData().isPurchaseStar())
        sayAlreadyBought();
    else
        postMsg<MsgOpenPurchaseStarMessageWindow>();
}

void UILobbySidePanel::onRestore() {
    SoundHelper::click();
    // Where there is no Apple service the pointer is null and the press only clicks.
    if (GameSocialApple* apple = GameSocialManager::Instance().apple())
        apple->loadRestoreFromCloud();
}

} // namespace Glimmerstep
