#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/scene/Object.h"
#include "game/foundation/Glimmerstep.h"
#include "game/foundation/eResource.h"

#include <string>
#include <string_view>

namespace Engine {
class Animator;
}

namespace Glimmerstep {

class UIDancerProgress;
class UIDancerShortCutButton;
struct DancerRow;

struct DancerCreateData {
    const DancerRow& m_dancerRow;
};

/// A dancer on a club's floor. Its level badge and its button live in the interface, and come and go with it.
class Dancer final : public PointerTarget {
public:
    static void build(Object& root, int dancerId);

    // What the lobby's buttons and the shop do with a dancer, whose club may be built or not.

    /// Takes the dancer of that row on: it earns from now, and dances if its club is on show. The stars are the
    /// caller's to take.
    static void hire(const DancerRow& row);
    /// Buys the dancer of that row one level, or opens the shortage window. True when it has gone up.
    static bool upgrade(const DancerRow& row);
    /// Offers the way to the world map, where the stage that the dancer waits for is to be cleared.
    static void askToClearStage(const DancerRow& row);
    /// What the dancer of that row earns a collection at its level, and how often.
    static std::string incomeText(const DancerRow& row);

    void Initialize(const DancerCreateData& createData);
    void Dispose();
    int Idx() const;
    UIDancerProgress* Progress() const { return m_progress; }
    UIDancerShortCutButton* btnShortCut() const { return m_btnShortCut; }

    /// Gives it the button that suits it now: to hire it, to upgrade it, or to say which stage it waits for.
    void initializeShortCutButton();
    void repositioningUI() const;
    /// For a dancer who has just been hired.
    void startDancing();
    void setAnimationTrigger(std::string_view name) const;

    void createGoldEffect() const;
    void createBuyEffect() const;
    void createUpgradeEffect() const;

    void onPointerDown(const PointerEvent& event) override;
    void onActivate() override { showWidgets(true); }
    void onDeactivate() override { showWidgets(false); }

private:
    bool isOwned() const;
    void initializeProgress();
    eResource chooseShortCutButton() const;
    void completeAccept();
    void showWidgets(bool isShown) const;
    void showEffect(std::string_view poolName) const;

    const DancerRow* m_dancerRow = nullptr;
    Ref<UIDancerProgress> m_progress;
    Ref<UIDancerShortCutButton> m_btnShortCut;
    Ref<Animator> m_ani;
    Ref<Object> m_uiDummy;
};

} // namespace Glimmerstep
