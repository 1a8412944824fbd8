#pragma once

#include "game/foundation/Glimmerstep.h"

namespace Engine {
class Image;
}

namespace Glimmerstep {

struct ClubRow;

/// Gives `picture` the club's thumbnail, blacked out to a faint hint of it until the player owns the club.
void showClubPicture(Image& picture, const ClubRow& club);

} // namespace Glimmerstep
