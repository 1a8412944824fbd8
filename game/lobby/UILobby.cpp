/*
 * Builds the lobby's interface and brings it into line with the player's data. `build` creates the
 * parts and keeps references to them, and `initialize` then fills them in, so it must come second.
 * Later changes arrive through `showClub`, which switches the club and refreshes the bars that go
 * with it, and `showGoldBoost`, which sets the badge's animation.
 */
#include "game/lobby/UILobby.h"

#include "game/club/effects/ClubEffects.h"
#include "game/data/user/User.h"
#include "game/lobby/bars/UILobbyBottom.h"
#include "game/lobby/bars/UILobbyGoldBox.h"
#include "game/lobby/bars/UILobbySide.h"
#include "game/lobby/bars/UILobbyTop.h"
#include "game/scenes/GameSceneManager.h"
#include "game/services/ads/AdsMoveObject.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/ui/kit/Box.h"

namespace Glimmerstep {

void UILobby::build(Object& root) {
    using namespace Kit;
    auto& self = root.add<UILobby>();
    self.m_uiShortCutBtnHolder = addGroup(root, "ShortCuts");
    // The top and bottom bars come before the gold box, which is placed inside the one and takes
    // the gold icon of the other.
    self.m_uiLobbyTop = UILobbyTop::build(root);
    self.m_uiLobbyBottom = UILobbyBottom::build(root);
    // It rides on the bottom bar, which drops when the banner goes.
    self.m_uiLobbyGoldBox = UILobbyGoldBox::build(self.m_uiLobbyBottom->object(), self.m_uiLobbyTop->goldIcon());
    self.m_uiLobbySide = UILobbySide::build(root);

    Object& boost = addGroup(root, "GoldBoost", from(Anchor::TopLeft, 110, -236, 0));
    // The effect's `build` adds its component to the group, so the reference can be fetched only
    // afterwards. The flying gift below works the same way.
    GoldBoostEffect::build(boost);
    self.m_goldBoostEffect = boost.get<GoldBoostEffect>();

    Object& gift = root.addChild("FlyingGift");
    AdsMoveObject::build(gift);
    self.m_adsMoveObj = gift.get<AdsMoveObject>();
    self.m_uiGainEffectHolder = addGroup(root, "Gains");
}

UILobby& UILobby::current() {
    return *GameSceneManager::Instance().currentScene()->getUI<UILobby>();
}

void UILobby::initialize(const UISceneCreateData&) {
    m_uiLobbyTop->refresh();
    m_uiLobbyBottom->initialize();
    m_uiLobbyGoldBox->initialize();
    m_uiLobbySide->initialize();
    m_adsMoveObj->initialize();
    GameAdsManager::Instance().initializeAdsMoveObject(true);
    checkGoldBoost();
    m_uiLobbyBottom->noAds();
}

// The lobby scene asks for these before it calls `initialize`, so they may rely on nothing but
// what `build` has set up.
ClubAnchors UILobby::clubAnchors() const {
    return {m_uiShortCutBtnHolder, m_uiGainEffectHolder, m_uiLobbyGoldBox->dancerGainEffectTarget()};
}

void UILobby::showClub(int clubIdx) const {
    // The club changes first, so that the gold box and the bottom bar are refreshed after the
    // switch and not before it.
    ClubManager::Instance().ShowClub(clubIdx);
    m_uiLobbyGoldBox->refresh();
    m_uiLobbyBottom->refresh();
}

void UILobby::showGoldBoost(std::string_view animation) const {
    // The badge may have been switched off by `checkGoldBoost`, so it is made active before its
    // animation is set.
    m_goldBoostEffect->object().setActive(true);
    m_goldBoostEffect->initialize();
    m_goldBoostEffect->setAnimation(animation);
}

// Sets the badge both ways: a boost under way shows it in its Running state, and otherwise it is
// hidden, so none is left showing without a boost.
void UILobby::checkGoldBoost() const {
    if (User::Instance().userUserData().isGoldBoosting())
        showGoldBoost(eGoldBoostAnimationName::Running);
    else
        m_goldBoostEffect->object().setActive(false);
}

} // namespace Glimmerstep
