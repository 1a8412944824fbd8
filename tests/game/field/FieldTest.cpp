/*
 * Builds a real field under a fake stage and drives it by pointer, by direct hits or by setting
 * its state, then runs frames until the state machine leaves the case being waited for. A test
 * first calls prepare(), which replaces any earlier board, and then begin() if the field should
 * accept play; load() does both. The fake stage steps the field once a frame and answers it when a
 * turn is over.
 */
#include "tests/game/field/FieldTest.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Camera.h"
#include "game/field/FieldTemplates.h"
#include "game/field/effects/CameraShake.h"

#include <sstream>

namespace Glimmerstep {

using eCase = FieldStateMachine::eCase;

// A cleared stage with moves or specials left goes to bonus mode first and returns without a
// result, so the result is set on a later call.
void FakeStage::checkEnd() {
    const bool hasBonusLeft = moves > 0 || !field->getSpecialCells().empty();
    if (isClearStage() && hasBonusLeft)
        return field->setStateMachineCase(eCase::BonusMode);
    if (moves == 0)
        result = isClearStage();
    // This asks whether a result exists, not whether it is a win: a lost game holds false and
    // still goes to GameOver.
    field->setStateMachineCase(result ? eCase::GameOver : eCase::Ready);
}

void FakeStage::startAutoShuffle() {
    ++shuffles;
    // Puts each layer at its parent's origin in one step, with no flight to wait for.
    if (shufflesMove)
        for (BlockData* layer : field->getShuffleBlocks())
            layer->object().setLocalPosition(Vec2(0));
    field->startFreeMatching();
}

// The toast closes after its duration and runs onClosed then. A refused toast is neither recorded
// nor closed, so the caller learns of it from the return value alone.
bool FakeStage::showToast(std::string text, float duration, Action onClosed) {
    if (canShowToasts) {
        toasts.push_back(std::move(text));
        tweenValue(*this, 0, 1, duration, [](float) {}).onComplete(std::move(onClosed));
    }
    return canShowToasts;
}

FieldTest::FieldTest() {
    registerFieldTemplates(templates());
    createPools();
}

void FieldTest::load(const BoardText& board, const std::string& drops) {
    prepare(withDrops(stageOf(board), drops));
    begin();
}

StageSerializeData FieldTest::withDrops(StageSerializeData data, const std::string& drops) {
    std::istringstream names(drops);
    for (std::string name; names >> name;)
        data.fieldLimitBlock.push_back({blockIdOf(name)});
    return data;
}

void FieldTest::prepare(const StageSerializeData& data) {
    unload();
    world().instantiate(
        [this](Object& root) {
            stage = root.add<FakeStage>();
            stage->camera = &CameraShake::build(root);
            // Must be set before the next frame, since onFrame() uses the field without a check.
            stage->field = &GameFieldManager::build(root, *stage);
        },
        "Stage");
    field().setRowCount(data.rowCount);
    field().setColCount(data.colCount);
    field().initialize();
    field().deserialize(data);
    stepFrames();
}

void FieldTest::begin() {
    field().setStateMachineCase(eCase::Ready);
}

void FieldTest::unload() {
    if (!stage)
        return;
    field().Dispose();
    stage->object().destroy();
    stepFrames();
}

Vec2 FieldTest::pointOf(Coord coord) {
    return Camera::worldToScreen()(cell(coord).position());
}

void FieldTest::swipe(Coord from, Coord step) {
    // The drag is 60 long from the cell's centre, with r as x and c as y.
    drag(pointOf(from), pointOf(from) + 60.0f * Vec2(step.r, step.c), 2);
}

void FieldTest::play(Coord from, Coord step) {
    swipe(from, step);
    // Waiting for the match to start comes first: before that the field is not in MatchAndDrop,
    // and runUntilSettled() would return at once. A refused swap fails here after a second.
    runUntilCase(eCase::MatchAndDrop, 1);
    runUntilSettled();
}

void FieldTest::hit(Coord coord) {
    cell(coord).doneMatching();
    settle();
}

void FieldTest::settle() {
    field().startFreeMatching();
    runUntilSettled();
}

void FieldTest::runUntilSettled() {
    // A failed assertion leaves just this helper, and the calling test goes on.
    ASSERT_TRUE(runUntil([this] { return !field().isIn(eCase::MatchAndDrop); }, 300))
        << testing::PrintToString(board());
}

void FieldTest::endTurn() {
    field().stopAllRoutines();
    field().setStateMachineCase(eCase::TurnEnd);
    // Both cases must be over, because slime, rails or changers may start new matches during the
    // turn end.
    ASSERT_TRUE(runUntil([this] { return !field().isIn(eCase::TurnEnd) && !field().isIn(eCase::MatchAndDrop); }));
    stepFrames();
}

void FieldTest::runUntilCase(eCase wanted, float limitSeconds) {
    ASSERT_TRUE(runUntil([&] { return field().isIn(wanted); }, limitSeconds))
        << "still in case " << field().getMachineStateType() << ": " << testing::PrintToString(board());
}

int FieldTest::count(const std::string& layer) {
    return int(std::ranges::count(field().getBlocks<BlockData>(), blockIdOf(layer), &BlockData::tableId));
}

} // namespace Glimmerstep
