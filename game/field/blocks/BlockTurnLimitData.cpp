/*
 * Counts a block's turns down and shows how many are left. setTurnLimit is the common path: it
 * stores the number, writes it and lets checkColor decide on the warning. checkColor first returns
 * everything to its resting look, so it can be called again at any time.
 */
#include "game/field/blocks/BlockTurnLimitData.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "game/field/FieldSound.h"
#include "game/field/grid/Block.h"

namespace Glimmerstep {

namespace {

constexpr int kWarningTurns = 3;
constexpr Color kWarningTextColor{1, 0.3f, 0.3f, 1};
constexpr float kWarningScale = 1.1f;
constexpr float kPulseTime = 0.6f;

} // namespace

void BlockTurnLimitData::initialize(const BlockDataCreateData& data, bool makingAni, bool isWarpOut) {
    BlockData::initialize(data, makingAni, isWarpOut);
    m_baseTurnLimit = m_turnLimit = data.turnLimit;
    // Not setTurnLimit, which would check the warning before a cover could be there.
    setText(m_turnLimit);
    showText(true);
    stopWarning();
    startRoutine(coCheckColor());
}

// A cover is loaded after the block that it covers.
Routine BlockTurnLimitData::coCheckColor() {
    co_await nextFrame();
    checkColor();
}

void BlockTurnLimitData::Dispose() {
    // The warning's tweens loop forever, so they have to be cancelled before the object goes back
    // to its pool.
    stopWarning();
    BlockData::Dispose();
}

BlockDataCreateData BlockTurnLimitData::exportBlockDataCreateData() const {
    BlockDataCreateData data = BlockData::exportBlockDataCreateData();
    // A block loaded with 9 turns that has 5 left exports 5, which becomes the copy's base as
    // well.
    data.turnLimit = m_turnLimit;
    return data;
}

void BlockTurnLimitData::doneMatching() {
    setIsUseScore(true);
    BlockNormalData::doneMatching();
}

void BlockTurnLimitData::turnEnd() {
    // Stops the number at 0 and keeps the sound below from playing again.
    if (m_turnLimit <= 0)
        return;
    setTurnLimit(m_turnLimit - 1);
    if (m_turnLimit == 0)
        playFieldSound(eResource::SEBombTurnZero);
    BlockData::turnEnd();
}

void BlockTurnLimitData::setTurnLimit(int turns) {
    m_turnLimit = turns;
    setText(turns);
    checkColor();
}

void BlockTurnLimitData::setText(int number) {
    m_text->setText(std::to_string(number));
}

void BlockTurnLimitData::checkColor() {
    stopWarning();
    const BlockData* top = parent() ? parent()->getBlockData() : nullptr;
    // Turns 3, 2, 1 and 0 pulse, 4 does not.
    if (!top || top->isCover() || m_turnLimit > kWarningTurns)
        return;
    const auto pulse = [](Tween& tween) { tween.ease(Ease::InOutQuad).loops(Tween::kForever, Loop::Yoyo); };
    pulse(tweenOpacity(*m_warning, 1, kPulseTime));
    pulse(tweenColor(*m_text, kWarningTextColor, kPulseTime));
    pulse(tweenScale(sprite().object(), Vec2(kWarningScale), kPulseTime));
}

void BlockTurnLimitData::stopWarning() {
    // Cancelled before the resets, or a running tween would overwrite them.
    cancelTweens(*m_warning);
    cancelTweens(*m_text);
    cancelTweens(sprite().object());
    m_warning->setOpacity(0);
    m_text->setColor(Color::white());
    sprite().object().setScale(1);
}

void BlockTurnLimitData::fadeOutText(float duration) {
    tweenOpacity(m_text->object(), 0, duration).ease(Ease::Linear);
}

void BlockTurnLimitData::showText(bool isShown) {
    // A fade still under way would hide the number again.
    cancelTweens(m_text->object());
    m_text->object().setOpacity(isShown ? 1 : 0);
}

} // namespace Glimmerstep
