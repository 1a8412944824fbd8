#pragma once

#include "framework/pools/ObjectPoolManager.h"

namespace Zumbrel {

/// The smallest game with pools: one template, "Effect/Spark".
struct SparkPools : ObjectPoolManager<SparkPools> {
    struct Spark : BasePool {
        void pushPool() override { SparkPools::Instance().push(*this); }
    };

    SparkPools() {
        templates().add("Effect/Spark", [](Object& root) { root.add<Spark>(); });
    }
};

} // namespace Zumbrel
