#pragma once

#include "game/field/grid/Block.h"

namespace Glimmerstep {

/// A cell of the play field, which tells the field about presses.
class GameBlock final : public Block {
public:
    void onPointerDown(const PointerEvent& event) override;
    void onPointerEnter(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
};

} // namespace Glimmerstep
