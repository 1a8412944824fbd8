/*
 * Builds club rooms when they are first asked for, keeps them by club id until Dispose, and
 * switches which one is on show. Initialize picks the opening club. After that ShowClub goes
 * through GetClub, which builds what findBuilt cannot find, while the dancer and decoration
 * lookups use findBuilt alone and so never build a room. Dispose saves the current id for the next
 * Initialize to read.
 */
#include "game/club/ClubManager.h"

#include "framework/core/Console.h"
#include "game/club/Club.h"
#include "game/club/dancers/Dancer.h"
#include "game/club/scheduler/GameSchedulerManager.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"
#include "game/foundation/ResourceManager.h"
#include "game/scenes/GameSceneManager.h"
#include "game/ui/UIMessages.h"

#include <utility>

namespace Glimmerstep {

namespace {

constexpr int kFirstClub = 1;

/// The club on show when the lobby was left, for the next visit; during one it is `Current`.
int& latestClubId() {
    return User::Instance().userVolatileData().latestClubId;
}

} // namespace

void ClubManager::onCreate() {
    SceneSingleton::onCreate();
    GameSchedulerManager& scheduler = GameSchedulerManager::Instance();
    scheduler.dancerEarned.connect(*this, [this](const DancerRow& row) { onDancerEarned(row); });
    scheduler.goldBoostEnded.connect(*this, [this] {
        if (m_current)
            m_current->playMusic();
    });
    MsgDancerShortCutRefresh::signal().connect(*this, [this](int clubId, int dancerId) {
        if (Dancer* dancer = GetDancer(clubId, dancerId))
            dancer->initializeShortCutButton();
    });
}

void ClubManager::Initialize(ClubAnchors anchors) {
    // A dancer's Initialize hangs its badge and button on anchors(), so these must be stored
    // before a club is built.
    m_anchors = std::move(anchors);
    m_clubHolder = GameSceneManager::Instance().currentScene()->object().addChild("ClubHolder");
    // With 3 as the latest id, club 3 opens if it is owned; if it is not, or cannot be built, club
    // 1 does. When club 1 itself fails there is no second try.
    int idx = User::Instance().userClubData().IsBuy(latestClubId()) ? latestClubId() : kFirstClub;
    if (!CreateClub(idx) && idx != kFirstClub)
        CreateClub(idx = kFirstClub);
    InitCurrent();
    if (m_current) // Else the lobby has no club to show, which is logged.
        ShowClub(idx);
}

void ClubManager::Dispose() {
    if (m_current)
        latestClubId() = m_current->Id();
    m_current = nullptr;
    // The map is emptied before the rooms are disposed, so a lookup made meanwhile finds no club
    // instead of one half taken down.
    for (const auto& [idx, club] : std::exchange(m_instClubs, {})) {
        if (club)
            club->Dispose();
    }
}

Club* ClubManager::CreateClub(int idx) {
    // Either lookup logs what is missing.
    const ClubRow* row = tableRow<ClubRow>(idx);
    Club* club = row ? ResourceManager::Instance().instantiate<Club>(row->ResourceId, m_clubHolder) : nullptr;
    if (!club)
        return nullptr;
    club->Initialize(idx);
    club->Hide();
    m_instClubs[idx] = *club;
    return club;
}

void ClubManager::InitCurrent() {
    if (m_instClubs.empty())
        return Console::error("m_instClubs count is zero");
    m_current = m_instClubs.begin()->second;
}

void ClubManager::ShowClub(int idx) {
    Console::assertThat(m_current != nullptr, "ShowClub before the first club was built");
    Club* club = GetClub(idx);
    if (!club)
        return; // The one on show stays.
    if (m_current)
        m_current->Hide();
    // m_current changes before Show because a dancer that becomes active shows its badge only if
    // its club is Current().
    m_current = *club;
    club->Show();
}

Club* ClubManager::findBuilt(int idx) const {
    const auto found = m_instClubs.find(idx);
    return found == m_instClubs.end() ? nullptr : found->second.get();
}

Club* ClubManager::GetClub(int idx) {
    Club* club = findBuilt(idx);
    return club ? club : CreateClub(idx);
}

Dancer* ClubManager::GetDancer(int clubIdx, int dancerIdx) const {
    const Club* club = findBuilt(clubIdx);
    return club ? club->GetDancer(dancerIdx) : nullptr;
}

Deco* ClubManager::GetDeco(int clubIdx, int decoIdx) const {
    const Club* club = findBuilt(clubIdx);
    return club ? club->GetDeco(decoIdx) : nullptr;
}

UIDancerProgress* ClubManager::GetProgress(int clubIdx, int dancerIdx) const {
    const Dancer* dancer = GetDancer(clubIdx, dancerIdx);
    return dancer ? dancer->Progress() : nullptr;
}

void ClubManager::repositioningDancerUI(int clubId) const {
    if (const Club* club = findBuilt(clubId))
        club->repositioningDancerUI();
}

// A dancer whose club is not on show is not found in m_current, so its earnings bring no coins or
// label.
void ClubManager::onDancerEarned(const DancerRow& row) const {
    if (Dancer* dancer = m_current ? m_current->GetDancer(row.id) : nullptr)
        dancer->createGoldEffect();
}

} // namespace Glimmerstep
