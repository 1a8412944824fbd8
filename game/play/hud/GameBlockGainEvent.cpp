/*
 * Sends cleared blocks to a mission counter, one pooled icon for each. create() hands the flight
 * to the gain event manager, the constructor sets the ranges for delay and bend, and the two
 * overrides supply the picture and the angle of the swing.
 */
#include "game/play/hud/GameBlockGainEvent.h"

#include "engine/core/Random.h"
#include "game/data/tables/BlockTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/foundation/Names.h"
#include "game/foundation/pools/GainEventManager.h"
#include "game/foundation/pools/GamePoolManager.h"
#include "game/play/PlayScene.h"
#include "game/play/hud/UIPlayScene.h"

namespace Glimmerstep {

void UIBlockItemObject::initialize(int blockId) {
    if (const BlockRow* block = tableRow<BlockRow>(blockId)) // A missing row is logged, and the icon keeps its look.
        m_icon->setSprite(block->spriteName);
}

GameBlockGainEvent::GameBlockGainEvent() {
    m_delayRange = {0, 0.4f};
    m_centerTRange = {0.2f, 0.3f};
    m_centerScaleRange = {9, 9};
    m_destObjectMaxScale = 1.3f;
}

void GameBlockGainEvent::create(Vec2 startPosition, Object& destObject, int value, int blockId, Action doneCallback) {
    constexpr float kSpeed = 8;
    GainEventManager::Instance().addGainEvent(ItemGainEvent::create<GameBlockGainEvent>(
        startPosition, destObject, kSpeed, value, blockId, eGainEventName::BlockItemGain, std::move(doneCallback)));
}

BasePool* GameBlockGainEvent::createItemObject(int blockId, const std::string& poolName) {
    const PlayScene* playScene = PlayScene::current();
    // With no play scene there is no holder to fly in, so nothing is taken from the pool and the
    // result is null.
    auto* icon = playScene ? GamePoolManager::Instance().pop<UIBlockItemObject>(poolName) : nullptr;
    if (icon) {
        icon->object().setParent(&playScene->ui().uiGainEffectHolder(), Keep::LocalPlacement);
        icon->initialize(blockId);
    }
    return icon;
}

// Nearly straight backwards, so that an icon first swings away from its counter.
float GameBlockGainEvent::getCenterPositionAngle() {
    constexpr float kDegrees = 160;
    // Picks the side of the swing: a draw of 0 gives 160 degrees, any other gives -160.
    return cosmeticRandom().range(0, 2) == 0 ? kDegrees : -kDegrees;
}

} // namespace Glimmerstep
