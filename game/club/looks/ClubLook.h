#pragma once

#include "engine/scene/Object.h"
#include "game/foundation/Glimmerstep.h"

#include <array>

namespace Glimmerstep {

/// A club's room with its moving lights, and the spots where its dancers and decorations go. It fills the view of a
/// camera of orthographic size 6.4.
struct ClubLook {
    static constexpr int kClubCount = 6;
    static constexpr int kSpotCount = 4;

    /// An empty child of the room for the dancer or decoration of table row `id`.
    struct Spot {
        int id;
        Object* object;
    };

    static ClubLook build(Object& root, int clubId);

    std::array<Spot, kSpotCount> dancers;
    std::array<Spot, kSpotCount> decos;
};

/// A decoration, or the faint outline that keeps its place until it is bought.
void buildDecoLook(Object& root, int decoId, bool isOwned);

} // namespace Glimmerstep
