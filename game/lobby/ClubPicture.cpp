/*
 * Tints a club's picture by whether the player owns it, and keeps a faint untinted copy on top
 * that shows while the club is not owned.
 */
#include "game/lobby/ClubPicture.h"

#include "game/data/tables/ClubTables.h"
#include "game/data/user/User.h"
#include "game/ui/kit/Elements.h"

namespace Glimmerstep {

void showClubPicture(Image& picture, const ClubRow& club) {
    constexpr float kHintOpacity = 0.3f;
    const bool isOwned = User::Instance().userClubData().IsBuy(club.id);
    picture.setSprite(club.ClubTexName);
    picture.setColor(isOwned ? Color::white() : Color::black());

    Object* hint = picture.object().find("Hint");
    // The copy is made once and found by name afterwards, so repeated calls don't pile up more of
    // them.
    if (!hint)
        hint = &Kit::addIcon(picture.object(), "Hint", {.size = picture.object().size()}, club.ClubTexName).object();
    hint->setOpacity(kHintOpacity).setActive(!isOwned);
}

} // namespace Glimmerstep
