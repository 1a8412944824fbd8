/*
 * Adds the backdrop, a pulsing logo and the sparkles to the object passed in, and keeps no state
 * of its own.
 */
#include "game/scenes/start/TitleArt.h"

#include "game/ui/kit/Kit.h"

namespace Glimmerstep {

void addTitleArt(Object& parent) {
    using namespace Kit;
    addGroup(parent, "Backdrop").add<Image>("backdrop_title");
    pulse(addIcon(parent, "Logo", fromTop(0, 380, 680, 460), "logo").object(), 0.02f, 2);
}

void addTitleSparkles(Object& parent) {
    Kit::addSparkles(parent, Kit::fromTop(0, 400, 640, 420), 8);
}

} // namespace Glimmerstep
