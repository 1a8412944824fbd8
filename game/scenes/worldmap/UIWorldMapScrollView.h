#pragma once

#include "framework/ui/widgets/UIScrollView.h"
#include "game/foundation/Glimmerstep.h"

#include <map>

namespace Engine {
class ScrollRect;
}

namespace Glimmerstep {

class UIWorldMapScrollItem;
class UIWorldMapStageButton;
struct WorldMapRow;

/// The pages of the map, stacked from the bottom up. Only those near the screen are awake.
class UIWorldMapScrollView final : public UIScrollView {
public:
    static UIWorldMapScrollView& build(Object& parent);

    /// Builds every page, and opens at the stage that was last played.
    void initialize(const UIScrollViewCreateData& createData) override;
    /// Scrolls that stage as near the middle of the screen as it can get.
    void setPosByLatest(int stageId);

private:
    UIWorldMapScrollItem* addItem(const WorldMapRow& worldMapRow);
    UIWorldMapStageButton* findStage(int stageId) const;
    void setLatestSignPos();
    Routine coSetPosDelay();
    Routine coActiveUpdate();

    Ref<ScrollRect> m_scrollRect;
    Ref<Object> m_latestSignParticle;
    Ref<Object> m_latestSignCharacter;
    std::map<int, Ref<UIWorldMapScrollItem>> m_mapItems;
};

} // namespace Glimmerstep
