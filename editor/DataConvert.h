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

struct Result {
    int converted = 0;
    /// "Stage3: the reason", for each stage file that the game would refuse, which is left as it was.
    std::vector<std::string> refused;
    /// How many were converted, which were refused and which other files were passed over, on a line.
    std::string summary;
};

/// Converts every stage file that the game would play. It checks each as the game does, and leaves those that it would
/// refuse as they are.
Result onConvert();

} // namespace Glimmerstep::DataConvert
