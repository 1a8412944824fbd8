#pragma once

#include "engine/core/Ref.h"
#include "game/foundation/Glimmerstep.h"

#include <string>
#include <variant>
#include <vector>

// What one scene hands over to the next.
namespace Glimmerstep {

struct LobbySceneData {
    /// Runs before anything of the lobby is built. May be empty.
    Action callback{};
};

struct WorldMapSceneData {
    /// Runs once the map is built. May be empty.
    Action callback{};
};

struct PlayLoadSceneData {
    int stageTableId = 0;
    /// The block make type of each boost that the player has bought for this play.
    std::vector<int> boostMakeTypes{};
    /// What those boosts cost, to be given back should the stage fail to load.
    BigInt boostPrice{};
    /// Whether the way back leads to the editor rather than the world map.
    bool isFromEditor = false;
};

/// The stage-loading scene passes all of it on to the play scene.
struct LoadStageLoadSceneData : PlayLoadSceneData {};

struct LoadDataLoadSceneData {
    /// The name of the scene to return to: the lobby or the world map.
    std::string prevScene{};
    /// The bytes of a cloud save.
    std::string data{};
    /// With `isRestore` these purchases are taken in instead of a cloud save.
    std::string restoreJsonData{};
    bool isRestore = false;
};

struct FieldEditorLoadSceneData {
    /// The stage to open; 0 for none.
    int stageTableId = 0;
};

/// Any of the records, or `{}` for none.
using LoadSceneData = std::variant<std::monostate, LobbySceneData, WorldMapSceneData, PlayLoadSceneData,
                                   LoadStageLoadSceneData, LoadDataLoadSceneData, FieldEditorLoadSceneData>;

} // namespace Glimmerstep
