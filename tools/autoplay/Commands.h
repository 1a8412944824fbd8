#pragma once

#include "tools/autoplay/Arguments.h"
#include "tools/autoplay/Jobs.h"

// Each command reads its options and says what has to be run.

namespace Glimmerstep::Autoplay {

class Session;

std::vector<Job> planStages(Arguments& arguments);
/// Opens the stage's play scene, or throws what the game said against the stage when it refused to read it.
void openStage(Session& session, int stageId);
std::vector<Job> planCareer(Arguments& arguments);
std::vector<Job> planScreens(Arguments& arguments);
std::vector<Job> planMonkey(Arguments& arguments);

} // namespace Glimmerstep::Autoplay
