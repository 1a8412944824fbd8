#include "framework/pools/ObjectPoolManager.h"

#include "framework/core/FileHelper.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Zumbrel {

void ObjectPoolSet::Dispose() {
    for (const auto& [name, pool] : m_pools)
        pool->Dispose();
}

void ObjectPoolSet::createPool(const std::string& resPath, int initCount, int maxCount) {
    const std::string poolName = FileHelper::getFileName(resPath);
    if (m_pools.contains(poolName))
        throw std::invalid_argument(fmt::format("There is already a pool named {}", poolName));

    auto& pool = object().addChild(resPath).add<ObjectPool>();
    pool.initialize(resPath, initCount, maxCount);
    m_pools.emplace(poolName, pool);
}

ObjectPool* ObjectPoolSet::getPool(std::string_view poolName) const {
    const auto found = m_pools.find(poolName);
    return found != m_pools.end() ? found->second.get() : nullptr;
}

bool ObjectPoolSet::isMaxCount(std::string_view poolName) const {
    const ObjectPool* pool = getPool(poolName);
    return !pool || pool->isMaxCount();
}

void ObjectPoolSet::push(BasePool& basePool) {
    if (ObjectPool* pool = getPool(basePool.poolName()))
        pool->push(basePool);
}

} // namespace Zumbrel
