#pragma once

#include "framework/ui/ItemGainEvent.h"
#include "game/foundation/pools/GameBasePool.h"

namespace Engine {
class Image;
}

namespace Glimmerstep {

enum class ePriceType;

/// One flying coin.
class UIGoodsItemObject final : public GameBasePool {
public:
    static void build(Object& root);
    /// Gold is a coin; any other kind keeps the picture that it has.
    void initialize(ePriceType type);

private:
    Ref<Image> m_icon;
};

/// A flight of coins across the lobby's interface.
class GoodsGainEvent : public ItemGainEvent {
protected:
    BasePool* createItemObject(int itemType, const std::string& poolName) override;
};

/// From a dancer into the gold box.
class GameDancerGoldBoxGainEvent final : public GoodsGainEvent {
public:
    /// `value` coins, from where `startObject` is now.
    static void create(const Object& startObject, Object& destObject, int value, ePriceType itemType);
    static void create(Vec2 startPosition, Object& destObject, int value, ePriceType itemType);
    GameDancerGoldBoxGainEvent() { m_centerScaleRange = {1, 2}; }
};

/// From the gold box into the wallet.
class GameGoldBoxGainEvent final : public GoodsGainEvent {
public:
    static void create(const Object& startObject, Object& destObject, int value, ePriceType itemType);
    static void create(Vec2 startPosition, Object& destObject, int value, ePriceType itemType);
    GameGoldBoxGainEvent() { m_centerScaleRange = {2, 3}; }

private:
    float getCenterPositionAngle() override { return -80; }
};

} // namespace Glimmerstep
