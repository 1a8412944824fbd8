/*
 * Leads a stage through Ready, Intro, Run and Result. Ready loads the stage and moves on only if
 * that worked; Intro waits for an advert, shows the toasts and then hands control to the field.
 * Run does nothing itself: it lasts until the field reports the end through PlayScene::resultGame,
 * which enters Result with the verdict. The waits are routines of the scene, so they stop when the
 * scene is disposed of, and Intro and Result share the session flags with it.
 */
#include "game/play/PlayStateMachine.h"

#include "framework/core/Console.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/data/user/User.h"
#include "game/field/GameFieldManager.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/play/PlayScene.h"
#include "game/play/hud/UIPlayScene.h"
#include "game/play/toasts/PlayToasts.h"
#include "game/services/GameAnalytics.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace Glimmerstep {

namespace {

using eCase = PlayStateMachine::eCase;
using FieldCase = FieldStateMachine::eCase;

// Relies on the Ref turning null once the toast is destroyed. It looks once a frame, and returns
// at once if the toast is already gone.
Routine coUntilGone(Ref<Component> toast) {
    while (toast)
        co_await nextFrame();
}

class PlayStateMachineCase : public StateMachineCase {
public:
    PlayStateMachineCase(StateMachine& machine, PlayScene& playScene)
        : StateMachineCase(machine), m_playScene(playScene) {}

protected:
    int stageId() const { return m_playScene.stageTableId(); }
    UIPlayScene& ui() const { return m_playScene.ui(); }
    static UserVolatileData& session() { return User::Instance().userVolatileData(); }

    PlayScene& m_playScene;
};

class PlayStateMachineReady final : public PlayStateMachineCase {
public:
    using PlayStateMachineCase::PlayStateMachineCase;

    void begin(const Args&) override {
        // After a failure the machine stays in Ready, since loadStage has already asked for
        // another scene.
        if (m_playScene.loadStage())
            setCase(eCase::Intro);
    }
};

class PlayStateMachineIntro final : public PlayStateMachineCase {
public:
    using PlayStateMachineCase::PlayStateMachineCase;

    void begin(const Args&) override {
        GameAnalytics::logStageEvent(eAnalytics::EventStageStart, stageId());
        // Run by the scene and not by the case, so that stopAllRoutines in PlayScene::Dispose ends
        // it before the case it uses is destroyed.
        m_playScene.startRoutine(coIntro());
    }

private:
    static constexpr float kBeforeDancerToast = 1;
    static constexpr float kDancerToastShown = 2;
    static constexpr float kAfterDancerToast = 2.5f;

    Routine coIntro() {
        // The count goes up inside this argument, ahead of the advert call that goes by it.
        // Removing the trace would also stop the counting.
        Console::trace("StagePlayCount : {0}", ++session().stagePlayCount);
        GameAdsManager::Instance().showInterstitialByStagePlayCount();
        // The goal is not announced behind an advert, nor just before one opens; one that never opens is waited for
        // only as long as the advert's own wait.
        while (GameAdsManager::Instance().isInterstitialShowing())
            co_await nextFrame();
        if (m_playScene.unlocksDancer()) {
            co_await seconds(kBeforeDancerToast);
            ui().addToast<UIStageStartAcceptToast>(eResource::UIStageStartAcceptToast)
                .initialize(stageId(), kDancerToastShown, {});
            // Counted from the moment the toast is added, not from its end: it is given 2 seconds,
            // so about half a second passes before the mission toast follows.
            co_await seconds(kAfterDancerToast);
        }
        // Play starts from the toast's callback, so Run is not entered until the goal has been
        // shown. The callback is guarded by the scene, which owns this case through its state
        // machine.
        ui().addToast<UIMissionToast>(eResource::UIMissionToast)
            .initialize(m_playScene.playdataController(), guarded(m_playScene, [this] { startPlaying(); }));
    }

    void startPlaying() {
        // Run is set before the field becomes Ready, because the scene checks for it when it
        // handles the back key, counts mission blocks and keeps a certain win. The tutorial comes
        // last and finds a stage already in play.
        setCase(eCase::Run);
        m_playScene.fieldMgr().setStateMachineCase(FieldCase::Ready);
        if (const TutorialRow* lesson = table<TutorialTable>().getTutorialStageRow(stageId()))
            TutorialManager::Instance().runTutorial(lesson->id);
    }
};

class PlayStateMachineResult final : public PlayStateMachineCase {
public:
    PlayStateMachineResult(StateMachine& machine, PlayScene& playScene, bool& isWinGame)
        : PlayStateMachineCase(machine, playScene), m_isWinGame(isWinGame) {}

    void begin(const Args& args) override {
        // The argument must be a real bool, as any_cast throws for another type such as int. The
        // reference writes to the machine's own field, which is how isWinGame() learns of the
        // verdict.
        m_isWinGame = std::any_cast<bool>(args.at(0));
        m_playScene.fieldMgr().setStateMachineCase(FieldCase::GameOver);
        SoundManager::Instance().stop(SoundType::Bgm, kMusicFade);
        // Bars the back key while the routine below plays the verdict; showResult lifts the bar.
        session().isNoBackBtn = true;
        m_playScene.startRoutine(m_isWinGame ? coWin() : coLose());
    }

private:
    static constexpr float kMusicFade = 0.5f;
    static constexpr float kBeforeVerdict = 1;
    static constexpr float kBeforeDancerToast = 0.5f;
    static constexpr float kDancerToastShown = 2.5f;

    Routine coLose() {
        co_await seconds(kBeforeVerdict);
        GameAnalytics::logStageEvent(eAnalytics::EventStageFail, stageId());
        // The window takes the heart, after which leaving costs nothing more.
        showResult(0, 0, eStageResult::Fail, eResource::SEResultFail);
    }

    Routine coWin() {
        // Saved before the first wait, because PlayScene::keepCertainWin skips a stage in Result.
        // If the app were closed during the toasts, an unsaved win would be lost.
        m_playScene.updateUserData();
        co_await seconds(kBeforeVerdict);
        GameAnalytics::logStageEvent(eAnalytics::EventStageComplete, stageId());
        SoundHelper::playEffect(eResource::SELevelComplete);
        SoundHelper::playEffect(eResource::SELevelCompleteVoice);
        Routine cheer = coUntilGone(ui().addToast<UIMissionCompleteToast>(eResource::UIMissionCompleteToast));
        co_await cheer;
        // Uses the answer stored when the scene began, as the save above has already marked the
        // stage as cleared.
        if (m_playScene.unlocksDancer()) {
            co_await seconds(kBeforeDancerToast);
            auto& toast = ui().addToast<UIStageClearAcceptToast>(eResource::UIStageClearAcceptToast);
            toast.initialize(stageId(), kDancerToastShown, {});
            // Waits for the toast itself to go, unlike the intro with its fixed time, so the
            // result window cannot open over it.
            Routine welcome = coUntilGone(toast);
            co_await welcome;
        }
        const PlayDataController& data = m_playScene.playdataController();
        showResult(data.getStar(), data.playScore(), eStageResult::Clear, eResource::SEResultClear);
    }

    void showResult(int stars, int score, eStageResult result, eResource sound) {
        GameUIManager::Instance().openStageWindow({stageId(), stars, score, result});
        SoundHelper::playEffect(sound);
        // Lowered for a win and a loss alike, so isHeartAtStake() is false from here on and
        // abandon() takes no heart.
        session().isFirstSwap = false;
        session().isNoBackBtn = false;
    }

    bool& m_isWinGame;
};

} // namespace

PlayStateMachine::PlayStateMachine(PlayScene& playScene) {
    addCase(eCase::Ready, std::make_unique<PlayStateMachineReady>(*this, playScene));
    addCase(eCase::Intro, std::make_unique<PlayStateMachineIntro>(*this, playScene));
    // The field has the floor while the stage runs.
    addCase(eCase::Run, std::make_unique<StateMachineCase>(*this));
    // The case keeps a reference to m_isWinGame, which stays valid because the machine holds both.
    addCase(eCase::Result, std::make_unique<PlayStateMachineResult>(*this, playScene, m_isWinGame));
}

} // namespace Glimmerstep
