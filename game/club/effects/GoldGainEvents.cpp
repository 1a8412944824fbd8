/*
 * Sends icons flying across the interface and supplies the pooled objects that they are made of.
 * Each create overload ends in launch, which makes an event of the wanted class and hands it to
 * the gain event manager. The event's createItemObject then takes an icon from the pool and hangs
 * it under the lobby's effect holder.
 */
#include "game/club/effects/GoldGainEvents.h"

#include "engine/draw/Image.h"
#include "framework/ui/UICanvasHelper.h"
#include "game/club/ClubManager.h"
#include "game/data/tables/ShopTables.h"
#include "game/foundation/Names.h"
#include "game/foundation/pools/GainEventManager.h"
#include "game/foundation/pools/GamePoolManager.h"

namespace Glimmerstep {

namespace {

// The price type travels as a plain int, and createItemObject casts it back to the enum.
template <class Event>
void launch(Vec2 start, Object& destination, float speed, int count, ePriceType type) {
    GainEventManager::Instance().addGainEvent(ItemGainEvent::create<Event>(
        start, destination, speed, count, static_cast<int>(type), eGainEventName::GoodsItemGain, {}));
}

} // namespace

void UIGoodsItemObject::build(Object& root) {
    root.add<UIGoodsItemObject>().m_icon = root.setSize({46, 46}).add<Image>(eSprite::IconGold);
}

void UIGoodsItemObject::initialize(ePriceType type) {
    if (type == ePriceType::Gold)
        m_icon->setSprite(eSprite::IconGold);
}

BasePool* GoodsGainEvent::createItemObject(int itemType, const std::string& poolName) {
    Object* holder = ClubManager::Instance().anchors().gainEffectHolder;
    // Without a holder nothing is taken from the pool, and the caller gets null, just as when the
    // pool yields no icon.
    auto* icon = holder ? GamePoolManager::Instance().pop<UIGoodsItemObject>(poolName) : nullptr;
    if (icon) {
        UICanvasHelper::setUiParent(*holder, icon->object(), false);
        icon->initialize(static_cast<ePriceType>(itemType));
    }
    return icon;
}

// The start is read once, here, so the flight does not follow the object if it moves later; the
// destination is passed on as an object.
void GameDancerGoldBoxGainEvent::create(const Object& startObject, Object& destObject, int value, ePriceType itemType) {
    create(startObject.position(), destObject, value, itemType);
}

void GameDancerGoldBoxGainEvent::create(Vec2 startPosition, Object& destObject, int value, ePriceType itemType) {
    constexpr float kSpeed = 8;
    launch<GameDancerGoldBoxGainEvent>(startPosition, destObject, kSpeed, value, itemType);
}

void GameGoldBoxGainEvent::create(const Object& startObject, Object& destObject, int value, ePriceType itemType) {
    create(startObject.position(), destObject, value, itemType);
}

void GameGoldBoxGainEvent::create(Vec2 startPosition, Object& destObject, int value, ePriceType itemType) {
    constexpr float kSpeed = 12;
    launch<GameGoldBoxGainEvent>(startPosition, destObject, kSpeed, value, itemType);
}

} // namespace Glimmerstep
