#pragma once

#include "game/scenes/eScene.h"

#include <string>

namespace Glimmerstep {

/// Makes the current run the game: registers every scene and template, and asks for the first scene. The program,
/// the tests and the tools all begin here.
void startGame(std::string firstScene = eScene::Logo);

} // namespace Glimmerstep
