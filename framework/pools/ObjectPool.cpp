#include "framework/pools/ObjectPool.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Templates.h"
#include "framework/core/Console.h"
#include "framework/core/FileHelper.h"

#include <algorithm>
#include <stdexcept>

namespace Zumbrel {

namespace {

constexpr int kGrowth = 2;

struct PoolDebugging {
    bool isDebug = false;
};

bool isLost(const Ref<BasePool>& pooled) {
    return !pooled || pooled->object().isDoomed();
}

} // namespace

void ObjectPool::setDebug(bool isDebug) {
    Runtime::singleton<PoolDebugging>().isDebug = isDebug;
}

void ObjectPool::initialize(const std::string& resPath, int initCount, int maxCount) {
    Console::assertThat(!resPath.empty());
    Console::assertThat(initCount >= 0, "initCount {0}", initCount);
    Console::assertThat(templates().find(resPath), "Failed load resource {0}", resPath);
    m_resPath = resPath;
    m_poolName = FileHelper::getFileName(resPath);
    m_maxCount = maxCount;
    instantiatePool(initCount);
}

void ObjectPool::Dispose() {
    const auto handedOut = m_pops;
    for (const auto& [uuid, pooled] : handedOut) {
        if (pooled)
            push(*pooled);
        else
            m_pops.erase(uuid);
    }
    Console::assertThat(m_pops.empty(), "count is {0}", m_pops.size());
}

void ObjectPool::push(BasePool& basePool) {
    const auto found = m_pops.find(basePool.poolUuid());
    if (found == m_pops.end() || found->second != &basePool) {
        if (Runtime::singleton<PoolDebugging>().isDebug)
            checkExistInstance(basePool.poolUuid());
        return;
    }
    m_pops.erase(found);
    if (!isLost(basePool))
        makeIdle(basePool);
}

bool ObjectPool::isMaxCount() const {
    return m_maxCount >= 0 && idleCount() + popCount() >= m_maxCount;
}

int ObjectPool::popCount() const {
    return static_cast<int>(std::ranges::count_if(m_pops, [](const auto& entry) { return !isLost(entry.second); }));
}

BasePool* ObjectPool::popPooled() {
    while (!m_instance.empty() && isLost(m_instance.back()))
        m_instance.pop_back();
    if (m_instance.empty())
        reallocatePool();
    if (m_instance.empty())
        return nullptr;

    BasePool& pooled = *m_instance.back();
    m_instance.pop_back();
    m_pops.emplace(pooled.poolUuid(), pooled);
    pooled.object().setActive(true);
    return &pooled;
}

void ObjectPool::reallocatePool() {
    instantiatePool(kGrowth);
}

void ObjectPool::instantiatePool(int count) {
    for (int made = 0; made < count && !isMaxCount(); ++made) {
        Object* copy = templates().instantiate(m_resPath, &object());
        BasePool* pooled = copy ? copy->get<BasePool>() : nullptr;
        if (!pooled)
            throw std::runtime_error(fmt::format("There is no template of a pooled object at \"{}\"", m_resPath));
        pooled->initializePool(m_uuid.make(), m_poolName);
        makeIdle(*pooled);
    }
}

void ObjectPool::makeIdle(BasePool& basePool) {
    Object& idle = basePool.object();
    idle.setActive(false);
    idle.setParent(&object(), Keep::LocalPlacement);
    idle.setLocalPosition(Vec2(0)).setScale(1);
    m_instance.emplace_back(basePool);
}

void ObjectPool::checkExistInstance(int poolUuid) const {
    if (std::ranges::any_of(m_instance,
                            [&](const Ref<BasePool>& idle) { return idle && idle->poolUuid() == poolUuid; }))
        Console::error("Failed push, exist instance pool uuid {0}", poolUuid);
}

} // namespace Zumbrel
