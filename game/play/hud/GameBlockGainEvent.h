#pragma once

#include "engine/draw/Image.h"
#include "framework/ui/ItemGainEvent.h"
#include "game/foundation/pools/GameBasePool.h"

namespace Glimmerstep {

/// The picture of a block in flight.
class UIBlockItemObject final : public GameBasePool {
public:
    static void build(Object& root);

    void initialize(int blockId);

private:
    Ref<Image> m_icon;
};

/// Cleared blocks swooping into their mission counter.
class GameBlockGainEvent final : public ItemGainEvent {
public:
    /// `doneCallback` runs for each of the `value` icons as it arrives.
    static void create(Vec2 startPosition, Object& destObject, int value, int blockId, Action doneCallback);

    GameBlockGainEvent();

private:
    BasePool* createItemObject(int blockId, const std::string& poolName) override;
    float getCenterPositionAngle() override;
};

} // namespace Glimmerstep
