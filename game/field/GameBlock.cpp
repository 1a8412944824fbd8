#include "game/field/GameBlock.h"

#include "game/field/GameFieldManager.h"

namespace Glimmerstep {

void GameBlock::onPointerDown(const PointerEvent& event) {
    if (event.button == MouseButton::Left)
        field().playField()->onBlockPressed(index());
}

// Only a press that began on a block aims an item: one that a window or a button took marks nothing it crosses.
void GameBlock::onPointerEnter(const PointerEvent&) {
    GameFieldManager& playField = *field().playField();
    if (input().isDown(MouseButton::Left) && playField.latestPointerDownBlockIndex() != GameFieldManager::kNoBlock &&
        playField.isIn(FieldStateMachine::eCase::UseItem))
        playField.setLatestPointerEnterBlockIndex(index());
}

void GameBlock::onPointerUp(const PointerEvent& event) {
    if (event.button == MouseButton::Left)
        field().playField()->onBlockReleased();
}

} // namespace Glimmerstep
