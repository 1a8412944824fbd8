#pragma once

#include "game/scenes/Scene.h"

#include <string_view>

namespace Glimmerstep {

class UserSerialize;

/// Replaces the player's data by a cloud save, returns to where the player was, and says there how it went. It lasts
/// one frame, all of it behind the closed curtain.
class LoadDataScene : public Scene {
public:
    static void build(Object& root);

    void initialize(bool showLoading) override;

    // Given something that cannot be read, these two change nothing and return false.
    static bool loadCloudData(std::string_view bytes);
    static bool loadRestoreData(std::string_view restoreData);
    /// Reads the saves on this machine again.
    static void loadTestData();

private:
    static void deserializeData(UserSerialize& store, bool isCloudData);
};

} // namespace Glimmerstep
