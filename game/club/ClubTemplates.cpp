/*
 * Registers the builders of rooms, dancers, decorations and their widgets by name. Nothing is
 * built here: the lambdas run when a template is used, so they capture id and isOwned by value.
 */
#include "game/club/ClubTemplates.h"

#include "game/club/Club.h"
#include "game/club/dancers/Dancer.h"
#include "game/club/dancers/DancerWidgets.h"
#include "game/club/dancers/UIDancerWindow.h"
#include "game/club/effects/ClubEffects.h"
#include "game/club/looks/ClubLook.h"
#include "game/ui/GameUIManager.h"

#include <fmt/format.h>

namespace Glimmerstep {

void registerClubTemplates(Templates& templates) {
    for (int id = 1; id <= ClubLook::kClubCount; ++id)
        templates.add(fmt::format("Club/Club{}", id), [id](Object& root) { Club::build(root, id); });

    // Ids run on across the clubs instead of restarting in each, which gives kClubCount times
    // kSpotCount of them. Each decoration gets two templates, such as "Deco/Deco1" and
    // "Deco/Deco1Outline", and both carry a Deco component.
    for (int id = 1; id <= ClubLook::kClubCount * ClubLook::kSpotCount; ++id) {
        templates.add(fmt::format("Dancer/Dancer{}", id), [id](Object& root) { Dancer::build(root, id); });
        for (const bool isOwned : {true, false}) {
            templates.add(fmt::format("Deco/Deco{}{}", id, isOwned ? "" : "Outline"), [id, isOwned](Object& root) {
                buildDecoLook(root, id, isOwned);
                root.add<Deco>();
            });
        }
    }

    templates.add("Dancer/DancerProgress", UIDancerProgress::build);
    templates.add("Dancer/DancerShortCutAcceptBtn", UIDancerShortCutAcceptButton::build);
    templates.add("Dancer/DancerShortCutStageLockBtn", UIDancerShortCutStageLockButton::build);
    templates.add("Dancer/DancerShortCutUpgradeBtn", UIDancerShortCutUpgradeButton::build);
    templates.add(GameUIManager::makeResPath(eWindow::Dancer), UIDancerWindow::build);
    registerClubEffects(templates);
}

} // namespace Glimmerstep
