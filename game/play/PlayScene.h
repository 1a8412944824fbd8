#pragma once

#include "engine/scene/Templates.h"
#include "game/field/FieldHost.h"
#include "game/play/PlayDataController.h"
#include "game/play/PlayStateMachine.h"
#include "game/play/items/ItemActionManager.h"
#include "game/scenes/LoadSceneData.h"
#include "game/scenes/Scene.h"

namespace Glimmerstep {

class GameFieldManager;
class UIPlayScene;

/// One stage, from its intro to its result. The field plays the turns; the scene keeps the counts, shows them, and
/// decides after each turn how the stage goes on.
class PlayScene final : public Scene, public FieldHost {
public:
    using eCase = PlayStateMachine::eCase;

    static void build(Object& root);
    /// Null while another scene is the current one.
    static PlayScene* current();

    void initialize(bool showLoading) override;
    void update() override;
    void Dispose() override;
    bool isHeartAtStake() const override;

    int stageTableId() const { return m_loadData.stageTableId; }
    ePlayMode playMode() const { return m_playDataController.playMode(); }
    PlayDataController& playdataController() { return m_playDataController; }
    GameFieldManager& fieldMgr() const { return *m_fieldMgr; }
    ItemActionManager& itemActionMgr() { return m_itemActionMgr; }
    UIPlayScene& ui() const;
    /// Dims the board while an item waits for its target.
    Object& bgBlack() const { return *m_bgBlack; }

    void setStateMachineCase(eCase type, const StateMachine::Args& args = {}) { m_stateMachine.setCase(type, args); }
    /// An `eCase`, or -1 before the first.
    int getMachineStateType() const { return m_stateMachine.curType(); }
    bool isIn(eCase type) const { return getMachineStateType() == int(type); }

    /// Builds the board and the HUD. A stage that cannot be read is left again, and the answer is false.
    bool loadStage();
    /// Whether winning unlocks a dancer: it is a dancer's stage, and had not been cleared when this play began.
    bool unlocksDancer() const { return m_unlocksDancer; }
    /// Saves the win with the present score. Repeating it grants nothing twice.
    void updateUserData() const;
    /// Settles a stage that the player leaves: it costs a heart once it has begun, unless it is as good as won.
    void abandon();
    void increaseFieldTurn(int turn);

    // For the field

    int fieldTurn() const override { return m_playDataController.fieldTurn(); }
    void decreaseFieldTurn(int turn) override;
    void increasePlayScore(int score) override;
    bool isMissionBlock(int blockType) const override { return m_playDataController.isMissionBlock(blockType); }
    void increaseMissionBlock(int blockType) override;
    void decreaseMissionBlock(BlockData& blockData, int blockType) override;
    bool isClearStage() const override { return m_playDataController.isClearStage(); }
    void checkEnd() override;
    void resultGame(bool win) override { setStateMachineCase(eCase::Result, {win}); }
    void startAutoShuffle() override;
    int lowestComboCount() const override;
    void setComboCount(int count) override;
    void playComboBear() override;
    void endCombo(float delay) override;
    bool showToast(std::string text, float duration, Action onClosed) override;
    void showBonusToast(float duration) override;
    CameraShake* cameraShake() const override;

    void onAppPause(bool isPaused) override;
    void onAppQuit() override { keepCertainWin(); }

private:
    static void playRandBgm();
    /// Shows the toast as soon as no other message is open.
    Routine coShowToast(std::string text, float duration, Action onClosed);
    void leaveUnreadStage();
    bool IsCheckBonusBlock() const;
    bool IsCheckTurnLimitZeroBlock() const;
    bool isWinCertain() const;
    void keepCertainWin() const;
    bool isBackKeyBarred() const override;
    void onBackWithoutWindow() override;

    Ref<GameFieldManager> m_fieldMgr;
    Ref<CameraShake> m_cameraShake;
    Ref<Object> m_bgBlack;
    PlayLoadSceneData m_loadData;
    PlayStateMachine m_stateMachine{*this};
    PlayDataController m_playDataController;
    ItemActionManager m_itemActionMgr{*this};
    bool m_unlocksDancer = false;
};

/// The play scene with its windows, toasts, items and effects.
void registerPlayTemplates(Templates& templates);

} // namespace Glimmerstep
