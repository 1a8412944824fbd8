#include "engine/scene/Object.h"
#include "game/field/GameBlock.h"
#include "game/field/GameFieldManager.h"

namespace Glimmerstep {

GameFieldManager& GameFieldManager::build(Object& parent, FieldHost& host) {
    GameFieldManager& field = parent.addChild("Field").add<GameFieldManager>(host);
    field.setUp([](Object& cell) { cell.add<GameBlock>(); });
    field.m_blockAnimation = {
        .swap = {{0, 0}, {1, 1, Ease::InOutQuad}},
        .undoSwap = {{0, 0}, {1, 1, Ease::OutCubic}},
        // In world units per second squared: a block about doubles its speed over the first cell.
        .dropAccel = {{0, 42}},
    };
    return field;
}

} // namespace Glimmerstep
