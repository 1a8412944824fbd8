/*
 * Fills a club with dancers and decorations at marked spots, swaps single decorations and starts
 * the club's music. `build` puts a dummy on each spot, `onCreate` collects the dummies, and
 * `Initialize` makes a dancer or deco under each from its table row. A dummy's index ties these
 * together: it finds the row, and for a deco also the one to replace. `Show` plays the music that
 * `Initialize` looked up, so it has to come later.
 */
#include "game/club/Club.h"

#include "framework/core/Console.h"
#include "game/club/dancers/Dancer.h"
#include "game/club/looks/ClubLook.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"
#include "game/foundation/BigIntHelper.h"
#include "game/foundation/ResourceManager.h"
#include "game/foundation/sound/SoundManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Glimmerstep {

namespace {

template <class T>
T* findByIdx(const std::vector<T*>& things, int idx) {
    // Calls `Idx` through each pointer, so the list must hold no null; the first match wins.
    const auto found = std::ranges::find(things, idx, &T::Idx);
    return found == things.end() ? nullptr : *found;
}

} // namespace

void Deco::Initialize(const DecoCreateData& createData) {
    m_idx = createData.m_decoRow.id;
}

void Club::build(Object& root, int clubId) {
    root.add<Club>();
    const ClubLook look = ClubLook::build(root, clubId);
    for (const ClubLook::Spot& spot : look.dancers)
        spot.object->add<DancerDummy>(spot.id);
    for (const ClubLook::Spot& spot : look.decos)
        spot.object->add<DecoDummy>(spot.id);
}

std::string Club::goldBoxText(int clubId) {
    using BigIntHelper::BigIntToString;
    const UserClubData& clubs = User::Instance().userClubData();
    return fmt::format("{0} / {1}", BigIntToString(clubs.GetCurrentGold(clubId)),
                       BigIntToString(clubs.GetCurrentMaxGold(clubId)));
}

void Club::onCreate() {
    // Spots on inactive objects are gathered too, so they are filled like the others.
    m_dancerDummies = object().getAllInChildren<DancerDummy>(Include::Inactive);
    m_decoDummies = object().getAllInChildren<DecoDummy>(Include::Inactive);
}

void Club::Initialize(int id) {
    m_id = id;
    InitDancers();
    InitDecos();
    m_bgmId = tableRow<ClubRow>(id)->resourceBgmId; // The manager builds only a club that has a row.
}

void Club::Dispose() {
    for (Dancer* dancer : m_dancers)
        dancer->Dispose();
    for (Deco* deco : m_decos)
        deco->Dispose();
    object().destroy();
}

void Club::InitDancers() {
    // A spot whose row or template is missing (either lookup logs it) stays empty.
    for (DancerDummy* dummy : m_dancerDummies) {
        const DancerRow* row = tableRow<DancerRow>(dummy->Idx());
        if (Dancer* dancer =
                row ? ResourceManager::Instance().instantiate<Dancer>(row->ResourceId, &dummy->object()) : nullptr) {
            m_dancers.push_back(dancer);
            dancer->Initialize({*row});
        }
    }
}

void Club::InitDecos() {
    // `IsBuy` picks between the active and the inactive resource of the row, so a deco for which
    // it is false still stands there in its inactive form.
    for (DecoDummy* dummy : m_decoDummies)
        placeDeco(*dummy, User::Instance().userDecoData().IsBuy(dummy->Idx()));
}

// Adds a deco without looking for one already on the spot, so a caller that replaces one must
// remove it first, as `SetActiveDeco` does.
void Club::placeDeco(DecoDummy& dummy, bool active) {
    const DecoRow* row = tableRow<DecoRow>(dummy.Idx());
    if (!row)
        return;
    const int resourceId = active ? row->activeResourceId : row->inactiveResourceId;
    if (Deco* deco = ResourceManager::Instance().instantiate<Deco>(resourceId, &dummy.object())) {
        m_decos.push_back(deco);
        deco->Initialize({*row});
    }
}

void Club::SetActiveDeco(int idx, bool active) {
    if (Deco* old = GetDeco(idx)) {
        old->Dispose();
        // The list holds plain pointers, so the entry must go as well, or a later `GetDeco` would
        // read the index of a destroyed deco.
        std::erase(m_decos, old);
    }
    if (DecoDummy* dummy = findByIdx(m_decoDummies, idx))
        placeDeco(*dummy, active);
    else
        Console::error("Not Found Match Dummy Id");
}

void Club::Show() {
    object().setActive(true);
    // During a gold boost the club is shown without a change to the music.
    if (!User::Instance().userUserData().isGoldBoosting())
        playMusic();
}

void Club::playMusic() const {
    constexpr float kFadeSeconds = 0.3f;
    SoundManager::Instance().play(m_bgmId, SoundType::Bgm, kFadeSeconds, kFadeSeconds, /*loop=*/true);
}

Dancer* Club::GetDancer(int idx) const {
    return findByIdx(m_dancers, idx);
}

Deco* Club::GetDeco(int idx) const {
    return findByIdx(m_decos, idx);
}

void Club::repositioningDancerUI() const {
    for (Dancer* dancer : m_dancers)
        dancer->repositioningUI();
}

} // namespace Glimmerstep
