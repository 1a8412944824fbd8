/*
 * Shows how much gold waits in the current club's box and lets the player collect it. `initialize`
 * connects the slider to its signal, draws the panel once and starts a routine that watches in
 * each frame whether the box is full. Full or not decides the shine, the pointing hand and the
 * pulsing button, all switched together by `drawAttention`. The club is asked for anew each time,
 * so a change of club reaches the watcher without a call.
 */
#include "game/lobby/bars/UILobbyGoldBox.h"

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "engine/ui/Slider.h"
#include "framework/core/RoutineHelper.h"
#include "game/club/Club.h"
#include "game/club/ClubManager.h"
#include "game/club/effects/GoldGainEvents.h"
#include "game/data/StringHelper.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/user/User.h"
#include "game/foundation/messages/GameSignals.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/ui/GameUIManager.h"

#include <algorithm>

namespace Glimmerstep {

namespace {

UserClubData& clubs() {
    return User::Instance().userClubData();
}

/// None, 0, in the last frame of the lobby, when the clubs have gone but the panel has not; the data reads 0 as a club
/// with an empty box.
int shownClub() {
    const Club* shown = ClubManager::Instance().Current();
    return shown ? shown->Id() : 0;
}

} // namespace

void UILobbyGoldBox::initialize() {
    gameSignals().lobbyGoldBoxRefreshSlider.connect(*this, &UILobbyGoldBox::refreshSlider);
    // Puts the hand and the shine away before the first check, since the watcher calls
    // `drawAttention` only on a change and would leave them on over a box that is not full.
    drawAttention(false);
    refresh();
    startRoutine(coCheckGoldBox());
}

void UILobbyGoldBox::refresh() {
    // No club is on show when none could be built, which is logged.
    const ClubRow* club = shownClub() > 0 ? tableRow<ClubRow>(shownClub()) : nullptr;
    // Without a club the number is hidden and the name keeps its last text, while the slider is
    // still refreshed for id 0.
    m_imgClubNumber->object().setActive(club != nullptr);
    if (club) {
        m_clubName->setText(StringHelper::get(club->ClubNameIdx));
        m_imgClubNumber->setSprite(club->clubNumIconName);
    }
    refreshSlider();
}

void UILobbyGoldBox::refreshSlider() {
    m_slider->setValue(clubs().getGoldBoxFill(shownClub()));
    m_textSlider->setText(Club::goldBoxText(shownClub()));
}

void UILobbyGoldBox::onCollect() {
    constexpr int kCoinsOfFullBox = 10;
    if (clubs().GetCurrentGold(shownClub()) > 0) {
        // One coin for each full tenth of the slider, and at least one for a box with any gold. A
        // slider at 0.37 gives 3 coins, 0.05 gives 0 raised to 1, and 1.0 gives 10. The slider is
        // read before `CollectGold` takes the gold.
        const int coins = std::max(1, static_cast<int>(m_slider->value() * kCoinsOfFullBox));
        GameGoldBoxGainEvent::create(*m_btnCollect, *m_gainEffectTarget, coins, ePriceType::Gold);
    }
    User::Instance().CollectGold(shownClub());
}

void UILobbyGoldBox::onGoldBox() {
    SoundHelper::click();
    GameUIManager::Instance().openLobbyShopWindow(eShopTab::GoldBox);
}

Routine UILobbyGoldBox::coCheckGoldBox() {
    while (true) {
        const bool isFull = clubs().IsMaxGoldBox(shownClub());
        // The pulse loops for as long as the box is full, so whether it runs tells what was last
        // shown. Acting only on a difference keeps the pulse from starting over in every frame.
        if (isFull != m_coBtnScaling.isRunning())
            drawAttention(isFull);
        co_await nextFrame();
    }
}

void UILobbyGoldBox::drawAttention(bool isFull) {
    constexpr float kSwollenScale = 1.1f;
    constexpr float kScalePerSecond = 0.35f;
    m_effectSweep->setActive(isFull);
    m_handPoint->setActive(isFull);
    // The old pulse is stopped before the scale is reset, or it could write another scale
    // afterwards. It may have stopped anywhere between 1 and 1.1, so the button is put back to 1
    // in both cases.
    m_coBtnScaling.stop();
    m_btnCollect->setScale(1);
    if (isFull) {
        m_coBtnScaling =
            startRoutine(RoutineHelper::coPingPongScale(1, kSwollenScale, kScalePerSecond, /*isLoop=*/true,
                                                        [this](float scale) { m_btnCollect->setScale(scale); }));
    }
}

} // namespace Glimmerstep
