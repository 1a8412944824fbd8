#pragma once

#include <set>
#include <string>

namespace Glimmerstep {

/// Everything outside the tables that the loaded tables, the settings and the fixed names point at.
struct ContentReferences {
    static ContentReferences collect();

    std::set<std::string> sprites;
    /// Resource paths.
    std::set<std::string> sounds;
    std::set<std::string> templates;
    std::set<std::string> stageFiles;
    /// Pool names.
    std::set<std::string> pools;
};

/// Those of them that the current run does not have, each as "sprite dancer3_portrait". Templates count only once
/// they are registered, so the whole list is empty only for the whole game.
std::set<std::string> missingContent(const ContentReferences& references);

} // namespace Glimmerstep
