/*
 * Checks the effect that sends icons flying to a counter, calls back for each arrival and makes
 * the counter pulse. Icons are popped from a pool of sparks and have to be back in it once the
 * event has ended. The tests hold the event by a Ref, which turns empty when the event is
 * destroyed and so tells them that it is over.
 */
#include "framework/ui/ItemGainEvent.h"

#include "tests/framework/core/SparkPools.h"
#include "tests/support/engine/EngineTest.h"

namespace Zumbrel {
namespace {

struct SparkGain : ItemGainEvent {
    BasePool* createItemObject(int, const std::string& poolName) override {
        return SparkPools::Instance().pop(poolName);
    }
    float getCenterPositionAngle() override { return 90; }
};

class ItemGainEventTest : public EngineTest {
protected:
    ItemGainEventTest() { SparkPools::Instance().createPool("Effect/Spark", 0); }

    template <class T>
    Ref<T> launch(int count, Vec2 start = {0, 0}) {
        return ItemGainEvent::create<T>(start, counter, 8, count, 0, "Spark", [this] { ++arrivals; });
    }

    Object& counter = world().create("Counter").setPosition({4, 0});
    int arrivals = 0;
};

TEST_F(ItemGainEventTest, AnIconArcsToTheTargetInRealTimeAndMakesItPulse) {
    const Ref event = launch<SparkGain>(1);
    ASSERT_TRUE(runUntil([&] { return isShown("Spark"); }, 0.25f));
    // Stops the game time in mid-flight. The icon must still arrive, which shows that the flight
    // runs on real time.
    frameTime().setScale(0);
    runFor(0.25f);
    EXPECT_LT(object("Spark").position().y, 0) << "90 degrees clockwise of a flight to the right";
    runFor(0.2f);
    EXPECT_EQ(arrivals, 0);
    runFor(0.1f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(isShown("Spark"));

    frameTime().setScale(1);
    // The counter swells to 1.2 and has to be back at exactly 1 when the event is gone.
    EXPECT_TRUE(runUntil([&] { return counter.scale().x == 1.2f; }, 0.1f));
    EXPECT_TRUE(runUntil([&] { return !event; }, 0.2f));
    EXPECT_EQ(counter.scale(), Vec2(1));
}

TEST_F(ItemGainEventTest, EveryIconArrivesEvenFromNoDistanceOrAtATargetThatIsGone) {
    const Ref far = launch<SparkGain>(5);
    // Starts on the target itself, so the flight has no length and no direction to derive the arc
    // from.
    const Ref near = launch<SparkGain>(3, counter.position());
    counter.destroy();
    EXPECT_TRUE(runUntil([&] { return !far && !near; }, 1));
    // Five and three icons arrive although the counter was destroyed right after the launch.
    EXPECT_EQ(arrivals, 8);
    EXPECT_EQ(SparkPools::Instance().getPool("Spark")->popCount(), 0);
}

TEST_F(ItemGainEventTest, WithoutIconsItEndsWithoutCallingBack) {
    // With a count of 0 the event is marked for destruction before create returns.
    EXPECT_TRUE(launch<SparkGain>(0)->object().isDoomed());
    // The base class supplies no icons of its own, so three are asked for, none fly and the
    // callback is not run.
    const Ref event = launch<ItemGainEvent>(3);
    EXPECT_TRUE(runUntil([&] { return !event; }, 0.3f));
    EXPECT_EQ(arrivals, 0);
}

} // namespace
} // namespace Zumbrel
