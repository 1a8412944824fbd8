/*
 * Keeps the mission counters in step with the icons flying to them. addItems() builds a counter
 * for each mission, matchingBlock() launches an icon for a cleared layer, and refreshMissionItem()
 * sets the count still needed.
 */
#include "game/play/hud/UIPlayTopMission.h"

#include "game/data/tables/GameTableManager.h"
#include "game/field/blocks/BlockData.h"
#include "game/foundation/eResource.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/play/PlayDataController.h"
#include "game/play/hud/GameBlockGainEvent.h"

namespace Glimmerstep {

void UIPlayTopMissionItem::initialize(const MissionBlockData& mission) {
    m_imgBlock->setSprite(tableRow<BlockRow>(mission.m_tableId)->spriteName);
    setCount(mission.m_count);
}

void UIPlayTopMissionItem::setCount(int count) {
    m_count = count;
    refresh();
}

void UIPlayTopMissionItem::receive(const BlockData& layer) {
    constexpr int kSameSoundCount = 2;
    // The icon is added back to the count while it flies. If the count drops from 5 to 4 at the
    // launch, the counter still shows 5 and turns to 4 on landing.
    ++m_inFlight;
    GameBlockGainEvent::create(layer.position(), object(), 1, layer.tableId(), guarded(*this, [this] {
                                   SoundManager::Instance().play(eResource::SEMatchMissionBlock, SoundType::SE, 0, 0,
                                                                 false, kSameSoundCount);
                                   --m_inFlight;
                                   refresh();
                               }));
}

void UIPlayTopMissionItem::refresh() {
    const int shown = m_count + m_inFlight;
    m_textCount->setText(std::to_string(shown));
    m_textCount->object().setActive(shown > 0);
    // The tick waits for the last icon: a count of 0 with one in flight still shows 1.
    m_imgClear->object().setActive(shown <= 0);
}

void UIPlayTopMission::addItems(const PlayDataController& playData) {
    // The size depends on how many counters share the row, so it is worked out before the first is
    // built.
    const Vec2 size = itemSize(int(playData.missionBlocks().size()));
    for (const MissionBlockData& mission : playData.missionBlocks()) {
        UIPlayTopMissionItem& item = UIPlayTopMissionItem::build(object(), size);
        item.initialize(mission);
        // Filed under the block's type, the key that both lookups below use, while the sprite
        // comes from the table id.
        m_missionItems[mission.m_type] = item;
    }
}

void UIPlayTopMission::refreshMissionItem(int blockType, int count) {
    if (const auto item = m_missionItems.find(blockType); item != m_missionItems.end())
        item->second->setCount(count);
}

void UIPlayTopMission::matchingBlock(const BlockData& layer) {
    if (const auto item = m_missionItems.find(layer.type()); item != m_missionItems.end())
        item->second->receive(layer);
}

} // namespace Glimmerstep
