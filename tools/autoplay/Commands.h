#pragma once

#include "tools/autoplay/Arguments.h"
#include "tools/autoplay/Jobs.h"

// Each command reads its options and says what has to be run.

namespace Glimmerstep::Autoplay {

std::vector<Job> planStages(Arguments& arguments);
std::vector<Job> planCareer(Arguments& arguments);
std::vector<Job> planScreens(Arguments& arguments);
std::vector<Job> planMonkey(Arguments& arguments);

} // namespace Glimmerstep::Autoplay
