/*
 * Works out from the game tables and the player's data what could be bought or hired at this
 * moment, and what the dancers earn. Nothing is cached or changed here: each call reads the
 * current state again, so a list is out of date once something has been bought.
 */
#include "tools/autoplay/Offers.h"

#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"

#include <fmt/format.h>

#include <algorithm>

namespace Glimmerstep::Autoplay {

namespace {

UserClubData& clubs() {
    return User::Instance().userClubData();
}

UserDancerData& dancers() {
    return User::Instance().userDancerData();
}

UserDecoData& decos() {
    return User::Instance().userDecoData();
}

void addClubOffers(const ClubRow& club, std::vector<Offer>& offers) {
    using enum Offer::Kind;
    for (const DancerRow* dancer : tables().getDancerRowsByClub(club.id)) {
        if (dancers().IsBuy(dancer->id) && !dancers().IsMaxLevel(dancer->id))
            offers.push_back({Upgrade, dancer->id, club.id, dancers().GetLevelUpPrice(dancer->id)});
    }
    for (const DecoRow* deco : tables().getDecoRowsByClub(club.id)) {
        // An id of 0 or less means that no other decoration has to be bought first.
        const bool isOpen = deco->openConditionDecoId <= 0 || decos().IsBuy(deco->openConditionDecoId);
        if (!decos().IsBuy(deco->id) && isOpen)
            offers.push_back({Decoration, deco->id, club.id, deco->Price});
    }
    if (clubs().GetGoldBoxLevel(club.id) < clubs().GetGoldBoxMaxLevel(club.id))
        offers.push_back({GoldBox, club.id, club.id, clubs().GetGoldBoxPrice(club.id)});
}

} // namespace

std::string Offer::name() const {
    switch (kind) {
    // The level is read when the name is asked for. A dancer at level 2 gives "to level 3", but
    // the same offer gives "to level 4" once bought, so take the name before buying.
    case Kind::Upgrade: return fmt::format("dancer {} to level {}", id, dancers().GetLevel(id) + 1);
    case Kind::Decoration: return fmt::format("decoration {}", id);
    case Kind::GoldBox: return fmt::format("gold box {} to level {}", id, clubs().GetGoldBoxLevel(id) + 1);
    case Kind::Club: return fmt::format("club {}", id);
    }
    return {};
}

BigInt goldPerMinute() {
    constexpr int kSecondsAMinute = 60;
    BigInt gold;
    for (const DancerRow& dancer : table<DancerTable>()) {
        // A dancer who collects 10 with a club bonus of 2 every 30 seconds earns (10 + 2) * 60 /
        // 30 = 24 a minute.
        if (dancers().IsBuy(dancer.id))
            gold += (dancers().GetCollectGold(dancer.id) + decos().getBuffValue(dancer.ClubIdx)) * kSecondsAMinute /
                    dancer.CollectInterval;
    }
    return gold;
}

std::vector<Offer> goldOffers() {
    std::vector<Offer> offers;
    for (const ClubRow& club : table<ClubTable>()) {
        // An owned club offers what is inside it. One not yet owned offers only itself, once the
        // club it depends on allows that.
        if (clubs().IsBuy(club.id))
            addClubOffers(club, offers);
        else if (clubs().isCanBuy(club.OpenConditionClubIdx))
            offers.push_back({Offer::Kind::Club, club.id, club.id, club.ClubPrice});
    }
    // Offers at the same price keep the order in which they were gathered, so the result is the
    // same on every call with the same state.
    std::ranges::stable_sort(offers, {}, &Offer::price);
    return offers;
}

std::vector<const DancerRow*> affordableHires() {
    std::vector<const DancerRow*> hires;
    for (const DancerRow& dancer : table<DancerTable>()) {
        // Each dancer is held against the full number of stars. With 5 stars, two dancers at 5
        // each are both listed, though only one can be paid for.
        if (clubs().IsBuy(dancer.ClubIdx) && !dancers().IsBuy(dancer.id) &&
            User::Instance().userStageData().IsClearStage(dancer.conditionStageId) &&
            User::Instance().userUserData().Star() >= dancer.AcceptPrice)
            hires.push_back(&dancer);
    }
    return hires;
}

} // namespace Glimmerstep::Autoplay
