#pragma once

#include "game/field/stage/StageSerializeData.h"

#include <string>
#include <vector>

/// Rewrites the stage files from the older layout in the current one: every key present, and in order.
namespace Glimmerstep::DataConvert {

/// The two layouts have the same keys today. When the format changes, the old one is written out here.
using TempStageSerializeData = StageSerializeData;

/// The names of the stage folder's files, without their extension.
std::vector<std::string> listStages();

/// Converts every stage file and says how many. The first that fails throws a `StageError` that names it; the files
/// before it stay converted.
int onConvert();

} // namespace Glimmerstep::DataConvert
