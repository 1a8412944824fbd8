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

/// The level over the head of a dancer who is at work, in a ring that fills towards its next collection. The work is
/// looked up each frame rather than kept, since the scheduler may drop it.
class UIDancerProgress final : public Component {
public:
    static void build(Object& root);

    void initiallize(const UIDancerProgressCreateData& createData);
    /// Follows that work. With none the badge hides; with one it shows while the dancer's club is on show.
    void startProgress(const ScheduleWork* work);
    void refresh();
    void Dispose();

    void onFrame() override;

private:
    Ref<Image> m_imgProgress;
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
    Ref<Text> m_price;
    Ref<Image> m_icon;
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
    /// Asks about the stage, unless a message is up already.
    void onClick() override;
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
