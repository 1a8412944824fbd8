/*
 * Assembles the intro scene: a camera, the interface, and a stretched child that carries the
 * movie.
 */
#include "game/scenes/start/IntroScene.h"

#include "game/scenes/start/UIIntroMovie.h"

namespace Glimmerstep {

void IntroScene::build(Object& root) {
    addCamera(root);
    UIIntroMovie::build(root.add<IntroScene>().addUI().object().addChild("Movie").stretch());
}

} // namespace Glimmerstep
