/*
 * Runs one stage from loading to its end. The Ready state calls loadStage, which fills the counts,
 * the board and the HUD; from then on the field plays the turns and calls back through the
 * FieldHost methods. Those change m_playDataController first and then refresh the HUD from it, so
 * the controller holds the real numbers. After a turn, checkEnd picks the bonus, another turn, the
 * win or the out-of-moves window. Session flags record whether a heart is at stake, and a win that
 * is certain is saved early when the app pauses or quits or the scene is disposed of.
 */
#include "game/play/PlayScene.h"

#include "engine/core/Random.h"
#include "framework/core/Console.h"
#include "game/data/StringHelper.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"
#include "game/field/GameFieldManager.h"
#include "game/field/blocks/BlockTurnLimitData.h"
#include "game/field/effects/CameraShake.h"
#include "game/field/stage/StageSerialize.h"
#include "game/foundation/ResourceManager.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/pools/GainEventManager.h"
#include "game/foundation/pools/GamePoolManager.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/play/ePlayString.h"
#include "game/play/hud/UIPlayScene.h"
#include "game/play/items/ItemAction.h"
#include "game/play/toasts/PlayToasts.h"
#include "game/scenes/GameSceneManager.h"
#include "game/services/social/GameSocialManager.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/UIMessages.h"
#include "game/ui/tutorial/TutorialManager.h"

namespace Glimmerstep {

namespace {

using FieldCase = FieldStateMachine::eCase;
using FailType = UIOutOfMovesWindowCreateData::FailType;

// The flags belong to the User singleton and outlive the scene, so one left raised would carry
// over into the next play. That is why initialize and Dispose reset them.
UserVolatileData& session() {
    return User::Instance().userVolatileData();
}

} // namespace

PlayScene* PlayScene::current() {
    return GameSceneManager::Instance().getCurrentScene<PlayScene>();
}

UIPlayScene& PlayScene::ui() const {
    return *getUI<UIPlayScene>();
}

void PlayScene::initialize(bool showLoading) {
    Scene::initialize(showLoading);
    // Has to come before the lines below, because stageTableId() reads m_loadData.
    m_loadData = GameSceneManager::Instance().loadData<PlayLoadSceneData>();
    session().playLastestStageId = stageTableId();
    session().isFirstSwap = false;
    // Settled now and kept: a win marks the stage as cleared in updateUserData before coWin asks
    // about the dancer, so asking only then would answer no.
    m_unlocksDancer = !User::Instance().userStageData().IsClearStage(stageTableId()) &&
                      table<DancerTable>().containStageConditionByStageId(stageTableId());
    m_playDataController.initialize(stageTableId());
    m_fieldMgr->initialize();
    playRandBgm();
    // Comes last, because the Ready case loads the stage into the controller and the field
    // prepared above.
    setStateMachineCase(eCase::Ready);
}

void PlayScene::playRandBgm() {
    using enum eResource;
    constexpr std::array kTracks{BgmPuzzle1, BgmPuzzle2, BgmPuzzle3, BgmPuzzle4, BgmPuzzle5};
    constexpr float kFadeSeconds = 0.5f;
    const eResource track = kTracks[cosmeticRandom().range(0, int(kTracks.size()))];
    SoundManager::Instance().play(track, SoundType::Bgm, kFadeSeconds, kFadeSeconds, true);
}

bool PlayScene::loadStage() {
    const std::string filename = tables().getStageName(stageTableId());
    const std::optional<StageSerializeData> stage = StageSerialize().deserialize(filename);
    Console::assertThat(stage.has_value(), "Failed load stage file {0}", filename);
    if (!stage) {
        // A change of scene has been requested after this, so the caller must not go on to the
        // intro when the answer is false.
        leaveUnreadStage();
        return false;
    }
    // The counts go in first: playMode() depends on the missions they hold, and the HUD is handed
    // this scene, whose numbers must be there by then.
    m_playDataController.deserialize(*stage);
    Console::debug(playMode() == ePlayMode::Mission ? "[Mission Mode]" : "[Score Mode]");
    m_fieldMgr->deserialize(*stage);
    m_fieldMgr->setBoostItem(m_loadData.boostMakeTypes);
    ui().initialize(UIPlaySceneCreateData(*this));
    return true;
}

void PlayScene::leaveUnreadStage() {
    // Gives back the price of the boosts, since loadStage returns before setBoostItem for a stage
    // it cannot read.
    User::Instance().userUserData().IncreaseGold(m_loadData.boostPrice);
    GameSceneManager& scenes = GameSceneManager::Instance();
    // The editor tries to load the stage too, and says what is wrong with it.
    if (m_loadData.isFromEditor)
        return scenes.loadScene(eScene::FieldEditor, FieldEditorLoadSceneData{stageTableId()}, false);
    // Handed to the map with its load data instead of being posted here, because this scene is
    // being left.
    const auto apologise = [] { postMsg<MsgOKMessageWindow>(StringHelper::get(ePlayString::StageFailedToLoad)); };
    scenes.loadScene(eScene::WorldMap, WorldMapSceneData{apologise}, false);
}

void PlayScene::update() {
    m_stateMachine.update();
    m_fieldMgr->update();
    GainEventManager::Instance().update();
    handleBackKey();
}

bool PlayScene::isBackKeyBarred() const {
    // Ready and Intro bar the key by not being listed. Result is listed, but raises isNoBackBtn
    // until its window opens.
    return TutorialManager::Instance().isRunning() || !(isIn(eCase::Run) || isIn(eCase::Result)) ||
           session().isNoBackBtn;
}

// Once the result is in, the options window would only offer to give up a stage that is over.
void PlayScene::onBackWithoutWindow() {
    ui().uiPlayTop().onSetting();
}

void PlayScene::Dispose() {
    // Runs first, while the field and the state machine still hold what decides whether the win is
    // certain.
    keepCertainWin();
    stopAllRoutines();
    // Stopping the routines can cut off coWin or coLose before showResult lowers this flag. Left
    // raised, it would bar the back key throughout the next play.
    session().isNoBackBtn = false;
    Scene::Dispose();
    m_itemActionMgr.Dispose();
    m_fieldMgr->Dispose();
    GainEventManager::Instance().Dispose();
    GamePoolManager::Instance().Dispose();
}

// The order of the checks is the rule: bonus, win, next turn, loss. With the goal reached and 3
// moves left, the field goes to BonusMode. With the goal reached, 0 moves and no special block,
// the stage is won at once. With the goal missed, 0 moves lose the stage even if special blocks
// remain, because those count only towards the bonus.
void PlayScene::checkEnd() {
    GameFieldManager& field = *m_fieldMgr;
    const bool hasMoves = fieldTurn() > 0;
    const bool hasSpecial = IsCheckBonusBlock();
    // The bonus is over once it has used up both the moves and the special blocks. With the flag
    // down, the next condition fails and a reached goal comes to the win.
    if (!hasMoves && !hasSpecial)
        field.setIsBonusMode(false);
    if (field.isBonusMode() || (isClearStage() && (hasMoves || hasSpecial)))
        return field.setStateMachineCase(FieldCase::BonusMode);
    if (isClearStage())
        return resultGame(true);

    // Looked at only after the win, so a block whose limit has run out cannot spoil a goal already
    // reached. Otherwise it ends the stage even with moves left.
    const bool hasExploded = IsCheckTurnLimitZeroBlock();
    if (hasMoves && !hasExploded)
        return field.setStateMachineCase(FieldCase::Ready);
    field.setStateMachineCase(FieldCase::GameOver);
    // With moves left, only an expired block leads here, hence Bomb. At 0 moves it is Both if a
    // block has expired as well, else Moves.
    GameUIManager::Instance().openOutOfMovesWindow(hasMoves      ? FailType::Bomb
                                                   : hasExploded ? FailType::Both
                                                                 : FailType::Moves);
}

bool PlayScene::IsCheckBonusBlock() const {
    return !m_fieldMgr->getSpecialCells().empty();
}

bool PlayScene::IsCheckTurnLimitZeroBlock() const {
    return std::ranges::any_of(m_fieldMgr->getBlocks<BlockTurnLimitData>(),
                               [](const BlockTurnLimitData* block) { return block->turnLimit() <= 0; });
}

// The field raises its bonus flag only after the bonus has been announced. Before that, the turn that reached the
// goal for good is sure to end in the bonus or the win.
bool PlayScene::isWinCertain() const {
    // While the field is Ready, no turn is under way that would lead to checkEnd, so a goal that
    // is met then does not count yet. Neither does one that the field could still undo by adding
    // blocks.
    const bool isTurnWinning = !m_fieldMgr->isIn(FieldCase::Ready) && m_playDataController.isClearStageForGood();
    return isTurnWinning || m_fieldMgr->isIn(FieldCase::BonusMode) || m_fieldMgr->isBonusMode() ||
           m_stateMachine.isWinGame();
}

bool PlayScene::isHeartAtStake() const {
    return session().isFirstSwap && !isWinCertain();
}

void PlayScene::abandon() {
    if (isHeartAtStake())
        User::Instance().userUserData().DecreaseHeart(1);
    // Lowered so that a second call takes no second heart.
    session().isFirstSwap = false;
}

// The game may never come back from the background, so a win in the middle of its bonus is saved as it stands.
void PlayScene::onAppPause(bool isPaused) {
    if (isPaused)
        keepCertainWin();
}

// A result saves its win itself.
void PlayScene::keepCertainWin() const {
    // The state check also keeps a stage that is still loading or in its intro from being saved.
    if (current() == this && isIn(eCase::Run) && isWinCertain())
        updateUserData();
}

// May run more than once in a play: on a pause in the middle of the bonus, say, and again from
// coWin when the bonus has added to the score. Each call writes the score as it stands.
void PlayScene::updateUserData() const {
    UserUserData& wallet = User::Instance().userUserData();
    UserStageData& stages = User::Instance().userStageData();
    const int score = m_playDataController.playScore();
    // getStar counts each threshold reached and does not itself stop at MAX_STAR.
    const int stars = std::min(m_playDataController.getStar(), UserStageData::MAX_STAR);
    // A score that only equals the record is not reported again.
    if (wallet.highestScore() < score) {
        GameSocialManager::Instance().reportScore(score);
        wallet.setHighestScore(score);
    }
    stages.ClearStage(stageTableId());
    GameSocialManager::Instance().reportProgress(stageTableId());
    // Has to come before SetStar, because only the gain over the stored stars is added. With 1
    // star stored and 3 earned the wallet gets 2; a repeat with 3 stored adds 0.
    wallet.IncreaseStar(stars - stages.GetStar(stageTableId()));
    stages.SetStar(stageTableId(), stars);
    stages.SetScore(stageTableId(), score);
}

void PlayScene::increaseFieldTurn(int turn) {
    m_playDataController.increaseFieldTurn(turn);
    // Reads the count back rather than passing on the change, since the controller keeps it
    // between 0 and the largest int.
    ui().refreshTurn(fieldTurn());
}

void PlayScene::decreaseFieldTurn(int turn) {
    // Taking 3 from 2 moves leaves 0, not -1, so checkEnd and the HUD never see a negative count.
    m_playDataController.decreaseFieldTurn(turn);
    ui().refreshTurn(fieldTurn());
}

void PlayScene::increasePlayScore(int score) {
    m_playDataController.increasePlayScore(score);
    ui().uiPlayTop().refreshTopScore();
}

void PlayScene::increaseMissionBlock(int blockType) {
    m_playDataController.increaseMissionBlock(blockType);
    ui().refreshMissionItem(blockType, m_playDataController.getMissionBlockCount(blockType));
}

void PlayScene::decreaseMissionBlock(BlockData& blockData, int blockType) {
    // Covers a type that is no mission, whose count is -1, as well as a mission already at 0.
    // Blocks beyond the goal thus change neither the count nor the HUD.
    if (m_playDataController.getMissionBlockCount(blockType) <= 0)
        return;
    m_playDataController.decreaseMissionBlock(blockType);
    // Outside Run the count still falls, but the mission display is not told of the block.
    if (isIn(eCase::Run))
        ui().uiPlayTop().missions().matchingBlock(blockData);
    ui().refreshMissionItem(blockType, m_playDataController.getMissionBlockCount(blockType));
}

void PlayScene::startAutoShuffle() {
    // Uses the action of the shuffle item without going through m_itemActionMgr. If it cannot be
    // instantiated, no shuffle starts.
    if (auto* shuffle = ResourceManager::Instance().instantiate<ItemAction>(eResource::ItemBlockShuffle))
        shuffle->initialize({*this, eItem::Shuffle});
}

int PlayScene::lowestComboCount() const {
    return ui().uiCombo().lowestComboCount();
}

void PlayScene::setComboCount(int count) {
    ui().uiCombo().setComboCount(count);
}

void PlayScene::playComboBear() {
    ui().uiCombo().playComboBear();
}

void PlayScene::endCombo(float delay) {
    ui().uiCombo().endCombo(delay);
}

// The board may run out of moves while a question or a notice is open, and the window layer drops a second message.
// So the announcement waits for the other one to go: the reshuffle or the loss that follows it never comes unsaid.
bool PlayScene::showToast(std::string text, float duration, Action onClosed) {
    // The answer true means that the toast is on its way, not that it is already on screen.
    startRoutine(coShowToast(std::move(text), duration, guarded(*this, std::move(onClosed))));
    return true;
}

// The text is taken by value because the routine runs on after its caller has returned, when a
// reference could dangle.
Routine PlayScene::coShowToast(std::string text, float duration, Action onClosed) {
    while (GameUIManager::Instance().isOpened(eWindow::Message))
        co_await nextFrame();
    // There is no co_await between the last look at the window and this call, so no other routine
    // gets a turn in between.
    postMsg<MsgToastMessageWindow>(std::move(text), duration, std::move(onClosed));
}

void PlayScene::showBonusToast(float duration) {
    // Goes straight to the HUD, so it does not wait for an open message, and its empty callback
    // means that nothing follows its closing.
    ui().addToast<UIBonusModeToast>(eResource::UIBonusModeToast).initialize(duration, {});
}

CameraShake* PlayScene::cameraShake() const {
    return m_cameraShake;
}

} // namespace Glimmerstep
