#pragma once

#include "framework/core/SceneSingleton.h"
#include "game/foundation/Glimmerstep.h"

#include <map>

namespace Glimmerstep {

class Club;
class Dancer;
class Deco;
class UIDancerProgress;
struct DancerRow;

/// The places in the lobby's interface that the clubs use.
struct ClubAnchors {
    Ref<Object> shortCutBtnHolder;
    Ref<Object> gainEffectHolder;
    /// Where the dancers' coins land.
    Ref<Object> goldBox;
};

/// The clubs of one visit to the lobby. Each is built when it is first asked for, and one is on show.
class ClubManager : public SceneSingleton<ClubManager> {
public:
    /// Shows the club that was last on show.
    void Initialize(ClubAnchors anchors);
    void Dispose();

    /// Null outside the lobby.
    Club* Current() const { return m_current; }
    /// A club that cannot be built (no row, no template) is logged, and the one on show stays.
    void ShowClub(int idx);
    /// Null, logged, for a club that cannot be built.
    Club* GetClub(int idx);
    // These three are null for a club that has not been built.
    Dancer* GetDancer(int clubIdx, int dancerIdx) const;
    Deco* GetDeco(int clubIdx, int decoIdx) const;
    UIDancerProgress* GetProgress(int clubIdx, int dancerIdx) const;

    void repositioningDancerUI(int clubId) const;
    const ClubAnchors& anchors() const { return m_anchors; }

    void onCreate() override;

private:
    Club* CreateClub(int idx);
    void InitCurrent();
    Club* findBuilt(int idx) const;
    void onDancerEarned(const DancerRow& row) const;

    Ref<Club> m_current;
    std::map<int, Ref<Club>> m_instClubs;
    Ref<Object> m_clubHolder;
    ClubAnchors m_anchors;
};

} // namespace Glimmerstep
