/*
 * Runs a block's life from loading to its return to the pool. Making, landing and clearing each
 * set a state, play an animation and start a routine that waits before it acts on the field. State
 * and claim changes are reported to the field's state counter. The field is reached through the
 * parent cell, so a block without one skips its scoring, counting and reporting.
 */
#include "game/field/blocks/BlockData.h"

#include "engine/core/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "game/data/tables/GameTableManager.h"
#include "game/field/FieldSound.h"
#include "game/field/GameFieldManager.h"
#include "game/field/effects/BlockEffect.h"
#include "game/foundation/Names.h"
#include "game/foundation/ResourceManager.h"

namespace Glimmerstep {

namespace {

constexpr float kMakeTime = 0.3f;
constexpr float kLandingTime = 0.22f;
constexpr float kClearTime = 0.22f;

} // namespace

void BlockData::initialize(const BlockDataCreateData& data, bool makingAni, bool isWarpOut) {
    // Goes up on loading and on disposal, so a value noted earlier no longer matches once the
    // pooled object has been reused.
    ++m_life;
    setRows(*data.blockRow, *data.blockInitRow);
    m_state = eState::None;
    m_activeActionIndex = kUnclaimed;
    m_blockHp = m_rowData->blockHp;
    m_isUseScore = true;
    m_warpTrail = {};
    setActiveMask(false);
    resetShowPriority();

    const bool isCountedOnLoad = makeType() != eBlockMakeType::Normal && makeType() != eBlockMakeType::Stuff;
    // Needs the parent cell to be set already, since playField() is null without it and the block
    // would go uncounted.
    if (GameFieldManager* field = playField(); field && isCountedOnLoad && !isWarpOut)
        field->host().increaseMissionBlock(type());
    if (makingAni)
        makeStart();
}

// Leaves the hp alone, which lets setDataByDamage() change the rows of a damaged block without
// healing it.
void BlockData::setRows(const BlockRow& row, const BlockInitRow& initRow) {
    m_rowData = &row;
    m_initRowData = &initRow;
    m_tableId = row.id;
    m_sprite->setSprite(ResourceManager::Instance().getSprite(row.spriteName));
}

void BlockData::Dispose() {
    // Comes first, while the cell is still known. The routines and tweens are stopped before the
    // object goes back to the pool, so none of them acts on its next use.
    if (m_parent)
        m_parent->removeBlockData(*this);
    ++m_life;
    m_parent = nullptr;
    m_tableId = 0;
    m_state = eState::None;
    m_activeActionIndex = kUnclaimed;
    stopAllRoutines();
    cancelTweens(object());
    GameBasePool::Dispose();
}

BlockDataCreateData BlockData::exportBlockDataCreateData() const {
    return {m_rowData, m_initRowData};
}

void BlockData::makeStart() {
    setState(eState::None);
    playAnimation(eBlockAnimationName::MakeBlock);
    startRoutine(coMakeEvent());
}

Routine BlockData::coMakeEvent() {
    playFieldSound(m_rowData->makeSoundId, 1);
    co_await seconds(kMakeTime);
    // The block may have been hit while it was being made, and only one still in state None may go
    // on to drop.
    if (GameFieldManager* field = settlingField(); field && m_state == eState::None)
        field->blockDropping().makeDropBlock(*m_parent);
}

void BlockData::dropEnd() {
    // Stops the wait of an earlier landing, so only the latest one can bring the block to rest.
    m_coDropEndEvent.stop();
    m_coDropEndEvent = startRoutine(coDropEndEvent());
    playFieldSound(cosmeticRandom().range(0, 2) == 0 ? eResource::SEDropEnd1 : eResource::SEDropEnd2);
    playAnimation(eBlockAnimationName::DropEnd);
}

Routine BlockData::coDropEndEvent() {
    setState(eState::Landing);
    co_await seconds(kLandingTime);
    // Another event may have taken over during the wait, such as a clearing that set Matching, and
    // going back to None would undo it.
    if (m_state != eState::Landing)
        co_return;
    setState(eState::None);
    if (GameFieldManager* field = settlingField())
        field->blockMatching().freeMatching(*m_parent);
}

void BlockData::doneMatching() {
    BlockEffect::show(matchEffectId(), position());
    // At 0 hp the match sound is left to coDoneMatchEvent(), so that it isn't played twice for the
    // last hit.
    if (m_blockHp > 0)
        playFieldSound(m_rowData->matchSoundId);
}

void BlockData::turnEnd() {
    playFieldSound(m_rowData->endSoundId);
}

void BlockData::startDoneMatchingEvent() {
    setState(eState::Matching);
    playAnimation(eBlockAnimationName::DoneMatching);
    m_coDoneMatchEvent.stop();
    m_coDoneMatchEvent = startRoutine(coDoneMatchEvent());
}

Routine BlockData::coDoneMatchEvent() {
    playFieldSound(m_rowData->matchSoundId);
    co_await seconds(kClearTime);

    // Cell and field are fetched now because disposal clears m_parent, through which both are
    // reached. This also means that the parent must stay set after leaveCellAndClear() has taken
    // the block out of its cell.
    Block& cell = *m_parent;
    GameFieldManager* field = settlingField();
    if (field)
        field->blockMatching().freeMatching(cell);
    countOffAndDispose();
    // Follows the disposal, so that the cell no longer holds this block when the ones around it
    // are told to drop.
    if (field && !field->blockMatching().isFirstMatching())
        field->blockDropping().makeDroppingAround(cell);
}

void BlockData::leaveCellAndClear() {
    m_parent->removeBlockData(*this);
    startDoneMatchingEvent();
}

void BlockData::countOffAndDispose() {
    // The count needs both the field and the block's type, so it comes before Dispose() resets
    // them.
    if (GameFieldManager* field = playField())
        field->host().decreaseMissionBlock(*this, type());
    Dispose();
}

void BlockData::setDataByDamage(int damage) {
    m_blockHp -= damage;
    // A block with no hp left keeps its rows, as it is about to go. Otherwise the row is looked up
    // by the remaining hp: 3 hp less 1 damage shows the step for 2. If a row is missing, only the
    // hp changes.
    if (m_blockHp <= 0 || damageSpriteId() <= 0)
        return;
    const DamageBlockRow* steps = tableRow<DamageBlockRow>(damageSpriteId());
    const BlockRow* row = steps ? tableRow<BlockRow>(steps->getBlockIdByHp(m_blockHp)) : nullptr;
    if (const BlockInitRow* initRow = row ? tableRow<BlockInitRow>(row->blockInitId) : nullptr) {
        setRows(*row, *initRow);
        clearActiveAction();
    }
}

// True means that a cover on top took the hit and this block should not take it as well. Being the
// top block itself gives false, which keeps a cover from hitting itself without end.
bool BlockData::passHitToCover() {
    BlockData* top = m_parent->getBlockData();
    if (!top || top == this || !top->isCover())
        return false;
    top->doneMatching();
    return true;
}

bool BlockData::survivesDamage() {
    // The damage comes first because doneMatching() chooses its sound by the remaining hp. That
    // call names the base class, so an override that uses this method isn't entered again.
    setDataByDamage(1);
    BlockData::doneMatching();
    return m_blockHp > 0;
}

void BlockData::payScore() {
    if (GameFieldManager* field = playField(); field && m_isUseScore && score() > 0)
        field->sendScore(score(), position());
    // Clearing m_isUseScore holds back one payment only; the next one counts again.
    m_isUseScore = true;
}

void BlockData::setParent(Block& cell) {
    m_parent = &cell;
    object().setParent(&cell.object());
}

void BlockData::setState(eState state) {
    m_state = state;
    if (GameFieldManager* field = playField())
        field->blockStateCounter().addData(*this);
}

void BlockData::setActiveActionIndex(int index) {
    m_activeActionIndex = index;
    if (GameFieldManager* field = playField())
        field->blockStateCounter().addData(*this);
}

bool BlockData::isMissionBlock() const {
    const GameFieldManager* field = playField();
    return field && field->host().isMissionBlock(type());
}

GameFieldManager* BlockData::playField() const {
    return m_parent ? m_parent->field().playField() : nullptr;
}

GameFieldManager* BlockData::settlingField() const {
    GameFieldManager* field = playField();
    // Null outside MatchAndDrop, so a routine that finishes its wait in another phase starts no
    // drop or match.
    return field && field->isIn(FieldStateMachine::eCase::MatchAndDrop) ? field : nullptr;
}

Vec2 BlockData::position() const {
    return object().position();
}

int BlockData::showPriority() const {
    return object().effectiveSorting().order;
}

void BlockData::setShowPriority(int order) {
    object().setSorting(SortingLayer::Default, order);
}

void BlockData::increaseShowPriority(int amount) {
    setShowPriority(showPriority() + amount);
}

void BlockData::resetShowPriority() {
    setShowPriority(showDefaultPriority());
}

void BlockData::playAnimation(std::string_view state) {
    if (isActiveAndEnabled())
        m_animator->play(state);
}

void BlockData::setActiveMask(bool isActive) {
    const MaskInteraction interaction = isActive ? MaskInteraction::VisibleOutside : MaskInteraction::None;
    // Starts from the sprite's parent to reach the renderers beside it, and includes inactive ones
    // so that parts shown later are masked alike.
    for (SpriteRenderer* renderer : m_sprite->object().parent()->getAllInChildren<SpriteRenderer>(Include::Inactive))
        renderer->setMaskInteraction(interaction);
}

} // namespace Glimmerstep
