#pragma once

#include "game/field/stage/StageSerializeData.h"

#include <string>
#include <vector>

/// Rewrites the stage files from the older layout in the current one: every key present, and in order.
namespace Glimmerstep::DataConvert {

/// The two layouts have the same keys today. When the format changes, the old one is written out here.
using TempStageSerializeData = StageSerializeData;

/// The names of the stage folder's stage files, without their extension.
std::vector<std::string> listStages();
/// The whole names of the stage folder's other files, such as notes, which are no stages.
std::vector<std::string> listOthers();

/// Converts every stage file and says how many, and which other files it passed over. The first stage file that fails
/// throws a `StageError` that names it, and is logged; the files before it stay converted.
std::string onConvert();

} // namespace Glimmerstep::DataConvert
