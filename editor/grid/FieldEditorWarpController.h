#pragma once

#include <map>

namespace Glimmerstep::FieldEditor {

/// Hands out the ids that pair warps up, each to two of them.
class FieldEditorWarpController {
public:
    static constexpr int DefaultWarpId = 1;
    /// The first id that is not used.
    static constexpr int MaxWarpId = 100;

    /// Takes the lowest id that lacks a warp; 0 when all are paired.
    int makeWarpId();
    /// Counts a warp that came with its id. Both of these ignore ids of 0 or less.
    void addWarpId(int warpId);
    void removeWarpId(int warpId);
    void clear() { m_warpIds.clear(); }
    /// How many warps have an id.
    int count() const;

private:
    /// How many warps use each id.
    std::map<int, int> m_warpIds;
};

} // namespace Glimmerstep::FieldEditor
