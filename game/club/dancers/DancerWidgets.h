#pragma once

#include "engine/scene/Object.h"
#include "framework/ui/widgets/UIButton.h"
#include "game/foundation/Glimmerstep.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Glimmerstep {

// What follows a dancer in the lobby's interface.

class ScheduleWork;
struct DancerRow;

struct UIDancerProgressCreateData {
    int m_dancerIdx = 0;
    const ScheduleWork* m_scheduleWork = nullptr;
};

/// The level over the head of a dancer who is at work.
class UIDancerProgress final : public Component {
public:
    static void build(Object& root);

    void initiallize(const UIDancerProgressCreateData& createData);
    /// Shows the badge, or with no work hides it.
    void startProgress(const ScheduleWork* work) { object().setActive(work != nullptr); }
    void refresh();
    void Dispose() { object().destroy(); }

private:
    Ref<Text> m_textlevel;
    int m_dancerIdx = 0;
};

struct UIDancerShortCutButtonCreateData : UIButtonCreateData {
    explicit UIDancerShortCutButtonCreateData(const DancerRow& dancerRow) : dancerRow(dancerRow) {}
    const DancerRow& dancerRow;
};

/// The button at a dancer's feet.
class UIDancerShortCutButton : public UIButton {
public:
    /// Names the object after its dancer: "Dancer3Button".
    void initialize(const UIButtonCreateData& createData, Action callback) override;
    /// Hangs it below that point of the world.
    void place(Vec2 feet);

protected:
    /// Offers the way to the world map, where the dancer's stage is to be cleared.
    void askToClearStage() const;

    Ref<Text> m_price;
    const DancerRow* m_dancerRow = nullptr;
};

/// Hires the dancer. Its callback takes the stars.
class UIDancerShortCutAcceptButton final : public UIDancerShortCutButton {
public:
    static void build(Object& root);

    void initialize(const UIButtonCreateData& createData, Action callback) override;
    void onClick() override { acceptDancer(); }

private:
    void acceptDancer();
};

class UIDancerShortCutStageLockButton final : public UIDancerShortCutButton {
public:
    static void build(Object& root);

    void initialize(const UIButtonCreateData& createData, Action callback) override;
    void onClick() override { askToClearStage(); }
};

class UIDancerShortCutUpgradeButton final : public UIDancerShortCutButton {
public:
    static void build(Object& root);

    void initialize(const UIButtonCreateData& createData, Action callback) override;
    void onClick() override { upgradeDancer(); }
    void refresh() override;
    void onFrame() override { refresh(); }

private:
    void upgradeDancer();

    Ref<Text> m_textGoldPerSec;
    Ref<Object> m_markUpgrade;
};

} // namespace Glimmerstep
