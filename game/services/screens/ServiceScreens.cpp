/*
 * Offers itself to the platform through the screen slot and builds each requested screen as a
 * child of its own object by way of open. The banner is kept and switched on or off, while cards
 * are built anew for each call.
 */
#include "game/services/screens/ServiceScreens.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/services/screens/ServiceCard.h"
#include "platform/Services.h"

namespace Glimmerstep {

namespace {

ServiceCard::Answer onAnyAnswer(Action closed) {
    return [closed = std::move(closed)](bool) { closed(); };
}

} // namespace

// Another instance may have taken the slot since, so it is emptied only if it still points here.
// m_slot is null if onCreate never ran.
ServiceScreens::~ServiceScreens() {
    if (m_slot && m_slot->screens == this)
        m_slot->screens = nullptr;
}

void ServiceScreens::onCreate() {
    SceneSingleton::onCreate();
    object().add<Canvas>(Sorting{SortingLayer::System});
    m_slot = &platform().screenSlot();
    m_slot->screens = this;
}

void ServiceScreens::onFrame() {
    if (!input().wentUp(Key::Back))
        return;
    // The key is consumed only when a card is there to take it, so otherwise it stays available to
    // the game. The last card found counts as the top one.
    if (const auto cards = object().getAllInChildren<ServiceCard>(); !cards.empty()) {
        input().consumeKey();
        cards.back()->dismiss();
    }
}

void ServiceScreens::setBannerVisible(bool isVisible) {
    if (m_banner)
        m_banner->setActive(isVisible);
    else if (isVisible)
        m_banner = open("AdBanner", buildHouseBanner);
}

void ServiceScreens::showInterstitial(Callback closed) {
    // The builder captures by reference, so it must run before open returns.
    open("InterstitialCard", [&](Object& root) { ServiceCard::buildInterstitial(root, onAnyAnswer(closed)); });
}

void ServiceScreens::showRewarded(float seconds, Callback watched, Callback closed) {
    open("RewardedCard",
         [&](Object& root) { ServiceCard::buildRewarded(root, seconds, watched, onAnyAnswer(closed)); });
}

void ServiceScreens::showPurchase(const Platform::Product& product, std::function<void(bool)> answered) {
    open("StoreCard", [&](Object& root) { ServiceCard::buildPurchase(root, product, answered); });
}

void ServiceScreens::showLeaderboard(const Leaderboard& leaderboard, Callback closed) {
    open("LeaderboardCard",
         [&](Object& root) { ServiceCard::buildLeaderboard(root, leaderboard, onAnyAnswer(closed)); });
}

void ServiceScreens::showAchievements(const Achievements& achievements, Callback closed) {
    open("AchievementsCard",
         [&](Object& root) { ServiceCard::buildAchievements(root, achievements, onAnyAnswer(closed)); });
}

Object& ServiceScreens::open(std::string name, const Builder& builder) {
    return world().instantiate(builder, std::move(name), &object());
}

} // namespace Glimmerstep
