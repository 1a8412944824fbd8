#pragma once

#include "framework/core/SceneSingleton.h"
#include "framework/pools/ObjectPool.h"

#include <map>
#include <string>
#include <string_view>

namespace Zumbrel {

/// Pools by name. A pool's name is the last part of its template's path.
class ObjectPoolSet : public Component {
public:
    /// Where a game creates its pools.
    virtual void initialize() {}
    /// Takes back every object that is handed out. The pools stay.
    virtual void Dispose();

    /// Throws std::invalid_argument when the name is taken.
    void createPool(const std::string& resPath, int initCount, int maxCount = ObjectPool::kNoLimit);
    ObjectPool* getPool(std::string_view poolName) const;
    /// Also true when there is no such pool.
    bool isMaxCount(std::string_view poolName) const;

    /// Null when there is no such pool, or it is at its limit.
    template <class T = BasePool>
    T* pop(std::string_view poolName) {
        ObjectPool* pool = getPool(poolName);
        return pool ? pool->pop<T>() : nullptr;
    }
    /// An object of an unknown pool stays where it is.
    void push(BasePool& basePool);

private:
    std::map<std::string, Ref<ObjectPool>, std::less<>> m_pools;
};

/// The base of a run's one set of pools `T`.
template <class T>
class ObjectPoolManager : public SceneSingleton<T, ObjectPoolSet> {};

} // namespace Zumbrel
