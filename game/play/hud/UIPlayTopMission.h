#pragma once

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "framework/ui/UIPanel.h"
#include "game/ui/kit/Box.h"

#include <map>

namespace Glimmerstep {

class BlockData;
class PlayDataController;
struct MissionBlockData;

/// One mission: its block, and how many are left or a tick. Blocks still flying towards it count as left.
class UIPlayTopMissionItem final : public UIPanel {
public:
    static UIPlayTopMissionItem& build(Object& parent, Vec2 size);

    void initialize(const MissionBlockData& mission);
    void setCount(int count);
    /// Flies the layer's picture here.
    void receive(const BlockData& layer);
    void refresh() override;

private:
    Ref<Image> m_imgClear;
    Ref<Image> m_imgBlock;
    Ref<Text> m_textCount;
    int m_count = 0;
    int m_inFlight = 0;
};

/// The counters of a stage's missions, side by side.
class UIPlayTopMission final : public UIPanel {
public:
    static UIPlayTopMission& build(Object& parent, const Kit::Box& box);

    void addItems(const PlayDataController& playData);
    /// These two ignore a block that is no mission.
    void refreshMissionItem(int blockType, int count);
    void matchingBlock(const BlockData& layer);

private:
    Vec2 itemSize(int itemCount) const;

    std::map<int, Ref<UIPlayTopMissionItem>> m_missionItems;
};

} // namespace Glimmerstep
