#pragma once

#include "engine/scene/Object.h"
#include "framework/ui/UIPanel.h"
#include "game/foundation/Glimmerstep.h"

#include <array>

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Glimmerstep {

struct UIWorldMapStageButtonCreateData {
    int stageTableId = 0;
};

/// One stage on the road: locked, open, or cleared with its stars.
class UIWorldMapStageButton final : public UIPanel {
public:
    static void build(Object& root);

    void initialize(const UIWorldMapStageButtonCreateData& createData);
    int stageTableId() const { return m_stageTableId; }
    /// False where the sign of the latest stage or a waiting dancer stands.
    bool hasRoomForPhoto() const;

    void onClick();
    /// Plays the stage at once, with no boosts.
    void loadPlayScene() const;

private:
    bool isCleared() const;
    bool isLatest() const;
    void addDancerMarker(std::string_view portrait);

    Ref<Text> m_textStageLevel;
    std::array<Ref<Object>, 3> m_imgStars;
    Ref<Object> m_lock;
    Ref<Button> m_stageButton;
    int m_stageTableId = 0;
};

} // namespace Glimmerstep
