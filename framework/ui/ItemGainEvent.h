#pragma once

#include "engine/scene/World.h"
#include "framework/core/TypeName.h"
#include "framework/core/Zumbrel.h"

#include <string>

namespace Zumbrel {

class BasePool;

/// Shows a gain: icons fly one by one along arcs to a target, which pulses as each arrives. The event lives on an
/// object of its own and destroys it after the last pulse. Subclasses supply the icons.
class ItemGainEvent : public Component {
public:
    /// `moveV` is in world units a second of unscaled time, along the straight line. The target's position is taken
    /// once. `itemType` and `poolName` are handed on to `createItemObject`.
    template <class T>
    static T& create(Vec2 startPosition, Object& destObject, float moveV, int itemCount, int itemType,
                     const std::string& poolName, Action doneCallback) {
        T& event = world().create(shortTypeName(typeid(T))).template add<T>();
        static_cast<ItemGainEvent&>(event).initialize(startPosition, destObject, moveV, itemCount, itemType, poolName,
                                                      std::move(doneCallback));
        return event;
    }
    template <class T>
    static T& create(const Object& startObject, Object& destObject, float moveV, int itemCount, int itemType,
                     const std::string& poolName, Action doneCallback) {
        return create<T>(startObject.position(), destObject, moveV, itemCount, itemType, poolName,
                         std::move(doneCallback));
    }

    virtual void initialize(Vec2 startPosition, Object& destObject, float moveV, int itemCount, int itemType,
                            const std::string& poolName, Action doneCallback);

protected:
    struct Range {
        float min;
        float max;

        float draw() const;
    };

    /// An icon from a pool. With none, it counts as arrived but `doneMove` is not called.
    virtual BasePool* createItemObject(int itemType, const std::string& poolName);
    /// The side that an arc bends to, in degrees clockwise from the line of flight: 90 or -90 by chance.
    virtual float getCenterPositionAngle();
    /// Called for each icon that arrives. Calls the callback.
    virtual void doneMove();

    /// The control point of a new arc.
    Vec2 calcCenterPosition();

    Vec2 m_startPosition{0};
    Vec2 m_destPosition{0};
    Ref<Object> m_destObject;
    Action m_doneCallback;

    Range m_centerTRange{0.2f, 0.8f};     ///< How far the control point lies from the target towards the start.
    Range m_centerScaleRange{0.0f, 3.0f}; ///< How far it lies to the side, in world units.
    Range m_delayRange{0.0f, 0.2f};       ///< Scaled seconds before an icon leaves.
    float m_destObjectMaxScale = 1.2f;
    float m_destObjectScaleV = 5.0f;

private:
    Routine coFlight(float moveV, int itemCount, int itemType, std::string poolName);
    Routine coIcon(float moveV, int itemType, std::string poolName);
    Routine coMove(Ref<BasePool> icon, float moveV);
    Routine coPulse();
};

} // namespace Zumbrel
