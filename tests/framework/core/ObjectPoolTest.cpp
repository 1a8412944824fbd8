/*
 * Checks how pools create, hand out and take back objects made from one template. Tests create a
 * pool, take sparks from it through pop, and return them singly or all at once through Dispose.
 * The pool's name is the last part of the template's path.
 */
#include "tests/framework/core/SparkPools.h"
#include "tests/support/engine/EngineTest.h"

namespace Zumbrel {
namespace {

class ObjectPoolTest : public EngineTest {
protected:
    SparkPools::Spark* pop() { return pools.pop<SparkPools::Spark>("Spark"); }

    SparkPools& pools = SparkPools::Instance();
};

TEST_F(ObjectPoolTest, GrowsByTwoUpToItsLimitAndHandsOutTheLastPushed) {
    pools.createPool("Effect/Spark", 0, 3);
    // The first growth makes 1 and 2, and 2 was pushed last, so it leaves first. The limit of 3
    // then allows only one more.
    for (const int uuid : {2, 1, 3})
        EXPECT_EQ(pop()->poolUuid(), uuid);
    EXPECT_TRUE(pools.isMaxCount("Spark"));
    EXPECT_EQ(pop(), nullptr);
    EXPECT_EQ(pools.pop("Unknown"), nullptr);
}

TEST_F(ObjectPoolTest, DisposeBringsEverythingHome) {
    pools.createPool("Effect/Spark", 1);
    Object& spark = pop()->object();
    EXPECT_TRUE(spark.isActiveInHierarchy());
    // The foreign parent, scale and position must all be undone on return, or the next user would
    // inherit them.
    spark.setParent(&world().create("Board").setScale(3));
    spark.setPosition({4, 5});

    pools.Dispose();
    EXPECT_FALSE(spark.isActive());
    EXPECT_EQ(spark.path(), "SparkPools/Effect/Spark/Spark");
    EXPECT_EQ(spark.localPosition(), Vec2(0));
    EXPECT_EQ(spark.scale(), Vec2(1));
    EXPECT_EQ(&pop()->object(), &spark);
}

TEST_F(ObjectPoolTest, AnObjectPushedTwiceIsHandedOutOnlyOnce) {
    pools.createPool("Effect/Spark", 1);
    ObjectPool::setDebug(true);
    BasePool* spark = pop();
    spark->Dispose();
    spark->Dispose();

    expectError("Failed push, exist instance pool uuid 1");
    EXPECT_EQ(pop(), spark);
    // The second push was refused, so this call has to give a different object.
    EXPECT_NE(pop(), spark);
}

TEST_F(ObjectPoolTest, AnObjectDestroyedWithItsParentDoesNotUseUpTheLimit) {
    pools.createPool("Effect/Spark", 1, 1);
    Object& window = world().create("Window");
    pop()->object().setParent(&window);
    window.destroy();
    stepFrames();

    // The limit is 1, so a new spark is possible only if the destroyed one no longer counts.
    EXPECT_NE(pop(), nullptr);
    pools.Dispose();
    EXPECT_EQ(pools.getPool("Spark")->idleCount(), 1);
}

TEST_F(ObjectPoolTest, RefusesATakenNameAndAMissingTemplate) {
    pools.createPool("Effect/Spark", 0);
    // Both paths end in Spark, so the name is taken although the templates differ.
    EXPECT_THROW(pools.createPool("Other/Spark", 0), std::invalid_argument);
    EXPECT_THROW(pools.createPool("Effect/Nothing", 1), std::runtime_error);
    expectError("Failed load resource Effect/Nothing");
}

} // namespace
} // namespace Zumbrel
