#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Glimmerstep {

/// A record's body as it was stored or uploaded, laid over the body that today's tables give, so that a member it
/// lacks keeps its default rather than the empty value of a new body.
struct StoredBody {
    enum class eCoverage {
        None, ///< Not one member of the defaults.
        Part, ///< Some members, or an entry of a list lacks some of its own or was dropped.
        Whole,
    };

    /// The given members over the defaults. A member that is missing or null takes the default's, and so does a
    /// member of a list entry where the defaults have an entry of the same id. A list entry without a whole-number id,
    /// in a list whose entries have one, cannot be placed and is left out.
    std::string json;
    eCoverage coverage = eCoverage::None;
    /// Whether some list entries were left out.
    bool hasDroppedEntries = false;

    /// Nothing when `given` is not a JSON object.
    static std::optional<StoredBody> layOver(std::string_view given, std::string_view defaults);
    /// The JSON text of each member of an object; nothing when the text is not a JSON object.
    static std::optional<std::map<std::string, std::string, std::less<>>> members(std::string_view json);
};

} // namespace Glimmerstep
