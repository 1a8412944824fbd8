/*
 * Carries out the messages that a field posts. A message holds a Ref to its field, and action
 * hands over to the subclass's actOn only while that field exists and has blocks. Scores reach the
 * host when the queue gets to them, but a combo score does its counting, display and sound as it
 * is constructed.
 */
#include "game/field/FieldMessages.h"

#include "game/field/FieldSound.h"
#include "game/field/GameFieldManager.h"
#include "game/field/effects/BlockScoreEffect.h"
#include "game/field/effects/CameraShake.h"
#include "game/foundation/Names.h"
#include "game/foundation/pools/GamePoolManager.h"

#include <algorithm>
#include <array>

namespace Glimmerstep {

namespace {

constexpr Color kScoreColor{1, 0, 1, 1};
constexpr Color kComboScoreColor{1, 0.92f, 0.016f, 1};
constexpr int kComboSoundCount = 5;
/// At these combo counts bonus mode lets one more colour drop, so that its cascades die down.
constexpr std::array kCombosThatAddAColour{30, 50, 70};

} // namespace

FieldMsg::FieldMsg(GameFieldManager& fieldMgr) : m_fieldMgr(fieldMgr) {}

void FieldMsg::action() {
    // A field that still exists but has no blocks is passed over too, so actOn can count on a
    // board.
    if (m_fieldMgr && m_fieldMgr->blockCount() > 0)
        actOn(*m_fieldMgr);
}

void MsgBeginSwap::actOn(GameFieldManager& field) {
    field.beginSwap(m_blockIndex);
}

void MsgEndSwap::actOn(GameFieldManager& field) {
    field.endSwap(m_blockIndex);
}

void MsgCheckEnd::actOn(GameFieldManager& field) {
    field.host().checkEnd();
}

MsgSendScore::MsgSendScore(GameFieldManager& fieldMgr, int score, Vec2 pos)
    : MsgSendScore(fieldMgr, score, pos, kScoreColor) {}

MsgSendScore::MsgSendScore(GameFieldManager& fieldMgr, int score, Vec2 pos, Color color)
    : FieldMsg(fieldMgr), m_score(score), m_pos(pos), m_color(color) {}

void MsgSendScore::actOn(GameFieldManager& field) {
    // The floating number is optional: when the pool hands out no effect, the score is still added
    // below.
    if (auto* number = GamePoolManager::Instance().pop<BlockScoreEffect>(ePoolEffect::BlockScoreEffect))
        number->initialize(m_pos, 0, Vec2(1), m_score, m_color);
    field.host().increasePlayScore(m_score);
}

MsgSendComboScore::MsgSendComboScore(GameFieldManager& fieldMgr, int matchScore, int bonusScore, Vec2 pos)
    : MsgSendScore(fieldMgr, fieldMgr.blockCombo().CalcScore(matchScore, bonusScore), pos, kComboScoreColor) {
    // The base was constructed first, so CalcScore has already run and this reads the count that
    // belongs to this shape.
    const int combo = fieldMgr.blockCombo().comboCount();
    if (fieldMgr.isBonusMode() && std::ranges::count(kCombosThatAddAColour, combo) > 0)
        fieldMgr.AddAutoLimitBlock();
    fieldMgr.host().setComboCount(combo);
    // Takes turns through five consecutive sound ids: combo 4 plays offset 4, and combo 5 is back
    // at offset 0.
    playFieldSound(int(eResource::SEMatchCombo1) + combo % kComboSoundCount);
}

void MsgPlaySceneShakeCamera::actOn(GameFieldManager& field) {
    if (CameraShake* shake = field.host().cameraShake())
        shake->startShake(m_duration, m_magnitude);
}

} // namespace Glimmerstep
