#pragma once

#include "engine/scene/Component.h"
#include "game/field/grid/Coord.h"

#include <bitset>

namespace Glimmerstep {

class FieldManager;

/// The neon border that follows a board's outline, holes included, and the masks above its columns from behind which
/// new blocks slide in. It keeps up with the board by itself, also while that is being edited.
class BoardFrame : public Component {
public:
    explicit BoardFrame(const FieldManager& field) : m_field(field) {}

    void onLayout() override;

private:
    struct Outline {
        Coord size;
        std::bitset<kMaxGridSide * kMaxGridSide> cells;

        bool operator==(const Outline&) const = default;
    };

    Outline currentOutline() const;
    bool isOnBoard(Coord coord) const;
    Vec2 centreOf(Coord coord) const;
    void rebuild();
    void addTile(Coord outside, eBlockRotate quarter);
    void addMask(Coord topCell);

    const FieldManager& m_field;
    Outline m_outline;
};

} // namespace Glimmerstep
