/*
 * Keeps a count of warps for each id, and forgets an id when its last warp goes.
 */
#include "editor/grid/FieldEditorWarpController.h"

namespace Glimmerstep::FieldEditor {

int FieldEditorWarpController::makeWarpId() {
    constexpr int kPair = 2;
    // If id 1 has two warps and id 2 has one, this returns 2. The last id handed out is 99.
    for (int id = DefaultWarpId; id < MaxWarpId; ++id) {
        if (int& uses = m_warpIds[id]; uses < kPair) {
            ++uses;
            return id;
        }
    }
    return 0;
}

void FieldEditorWarpController::addWarpId(int warpId) {
    if (warpId > 0)
        ++m_warpIds[warpId];
}

void FieldEditorWarpController::removeWarpId(int warpId) {
    if (const auto used = m_warpIds.find(warpId); used != m_warpIds.end() && --used->second == 0)
        m_warpIds.erase(used);
}

int FieldEditorWarpController::count() const {
    int warps = 0;
    for (const auto& [id, uses] : m_warpIds)
        warps += uses;
    return warps;
}

} // namespace Glimmerstep::FieldEditor
