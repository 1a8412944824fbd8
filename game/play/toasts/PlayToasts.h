#pragma once

#include "engine/motion/Animator.h"
#include "engine/scene/Templates.h"
#include "game/play/hud/UIPlayTopMission.h"

// The announcements of a stage. Each plays once and destroys itself; its callback may be empty.

namespace Glimmerstep {

class PlayToast : public UIPanel {
public:
    void Dispose() override { object().destroy(); }

protected:
    /// Runs the callback and goes away.
    void finish();
    Routine coFinishAfter(float duration);

    Action m_closeCallback;
};

/// The goal of the stage, swept across the screen before the first move.
class UIMissionToast final : public PlayToast {
public:
    static void build(Object& root);

    void initialize(const PlayDataController& playData, Action closeCallback);
    void onEndEvent() { finish(); }

private:
    Ref<UIPlayTopMission> m_playMission;
    Ref<Text> m_textTargetScore;
    Ref<Text> m_textSubjetBlock;
    Ref<Text> m_textSubjectScore;
};

/// The cheer for a won stage.
class UIMissionCompleteToast final : public PlayToast {
public:
    static constexpr float kLingerSeconds = 1.5f;

    static void build(Object& root);

    void initialize(Action callback) { m_closeCallback = std::move(callback); }
    void onEndEvent() { startRoutine(coFinishAfter(kLingerSeconds)); }
};

/// Says that the leftover moves are being cashed in.
class UIBonusModeToast final : public PlayToast {
public:
    static void build(Object& root);

    void initialize(float duration, Action closeCallback);
};

/// A card that pops up with the dancer whom a stage unlocks.
class DancerToast : public PlayToast {
protected:
    /// For the builder: returns the card, for the words.
    Object& buildCard(Object& root);
    /// Returns the dancer's figure.
    Animator& open(int dancerId, float duration, Action closeCallback);

private:
    Routine coShow(float duration);

    Ref<Object> m_window;
    Ref<Object> m_dancerDummy;
};

/// Before the stage: the dancer waits as a silhouette.
class UIStageStartAcceptToast final : public DancerToast {
public:
    static void build(Object& root);

    void initialize(int stageId, float duration, Action closeCallback);
};

/// After the first win: the dancer is named, and dances.
class UIStageClearAcceptToast final : public DancerToast {
public:
    static void build(Object& root);

    void initialize(int stageId, float duration, Action closeCallback);

private:
    Ref<Text> m_desc;
};

void registerPlayToasts(Templates& templates);

} // namespace Glimmerstep
