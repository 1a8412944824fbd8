#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/foundation/Glimmerstep.h"

#include <string>
#include <vector>

namespace Glimmerstep {

class Dancer;
struct DecoRow;

/// Marks the spot of one row of a table in a club's room.
class ClubDummy : public Component {
public:
    explicit ClubDummy(int idx) : m_idx(idx) {}
    int Idx() const { return m_idx; }

private:
    int m_idx;
};

class DancerDummy final : public ClubDummy {
    using ClubDummy::ClubDummy;
};

class DecoDummy final : public ClubDummy {
    using ClubDummy::ClubDummy;
};

struct DecoCreateData {
    const DecoRow& m_decoRow;
};

class Deco final : public Component {
public:
    void Initialize(const DecoCreateData& createData);
    void Dispose() { object().destroy(); }
    int Idx() const { return m_idx; }

private:
    int m_idx = 0;
};

/// One club's room, with all its dancers and decorations, owned or not.
class Club final : public Component {
public:
    static void build(Object& root, int clubId);
    /// The gold in that club's box over what the box holds: "1.20 A / 5.00 A".
    static std::string goldBoxText(int clubId);

    void Initialize(int id);
    void Dispose();
    int Id() const { return m_id; }
    int bgmId() const { return m_bgmId; }

    /// Also plays its music, unless the gold boost has its own playing.
    void Show();
    void Hide() { object().setActive(false); }
    void playMusic() const;

    Dancer* GetDancer(int idx) const;
    Deco* GetDeco(int idx) const;
    /// Swaps a decoration's outline for the thing itself, or back.
    void SetActiveDeco(int idx, bool active);
    void repositioningDancerUI() const;

    void onCreate() override;

private:
    void InitDancers();
    void InitDecos();
    void placeDeco(DecoDummy& dummy, bool active);

    int m_id = 0;
    int m_bgmId = 0;
    std::vector<DancerDummy*> m_dancerDummies;
    std::vector<DecoDummy*> m_decoDummies;
    std::vector<Dancer*> m_dancers;
    std::vector<Deco*> m_decos;
};

} // namespace Glimmerstep
