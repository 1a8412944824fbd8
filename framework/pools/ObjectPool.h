#pragma once

#include "engine/scene/Object.h"
#include "framework/core/UUID.h"
#include "framework/pools/BasePool.h"

#include <map>
#include <string>
#include <vector>

namespace Zumbrel {

/// Reuses the objects of one template. Each is either idle (an inactive child of the pool's object) or handed out.
/// One that is destroyed while handed out, with the window it was put in for instance, is forgotten.
class ObjectPool : public Component {
public:
    static constexpr int kNoLimit = -1;

    /// While on, an object that is pushed twice in this run is logged as well as refused.
    static void setDebug(bool isDebug);

    /// Makes `initCount` objects from the template at `resPath`. The pool never owns more than `maxCount`.
    void initialize(const std::string& resPath, int initCount, int maxCount = kNoLimit);
    /// Takes back every object that is handed out, without calling its `Dispose`.
    virtual void Dispose();

    /// Activates the object pushed last, making more when none is idle. Null when the pool is at its limit.
    template <class T = BasePool>
    T* pop() {
        BasePool* pooled = popPooled();
        return pooled ? pooled->object().get<T>() : nullptr;
    }
    /// Takes an object back, at position 0 and scale 1. One that is not handed out is refused.
    void push(BasePool& basePool);

    const std::string& poolName() const { return m_poolName; }
    bool isMaxCount() const;
    int idleCount() const { return static_cast<int>(m_instance.size()); }
    int popCount() const;

private:
    BasePool* popPooled();
    void reallocatePool();
    void instantiatePool(int count);
    void makeIdle(BasePool& basePool);
    void checkExistInstance(int poolUuid) const;

    std::string m_resPath;
    std::string m_poolName;
    int m_maxCount = kNoLimit;
    UUID m_uuid;
    std::vector<Ref<BasePool>> m_instance; ///< The idle objects, as a stack.
    std::map<int, Ref<BasePool>> m_pops;   ///< The objects handed out, by uuid.
};

} // namespace Zumbrel
