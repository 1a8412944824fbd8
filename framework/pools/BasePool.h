#pragma once

#include "engine/scene/Component.h"
#include "framework/core/Zumbrel.h"

#include <string>

namespace Zumbrel {

/// The base of the component on the root of every pooled object.
class BasePool : public Component {
public:
    /// Called once, when the pool has made the object.
    virtual void initializePool(int uuid, const std::string& poolName) {
        m_poolUuid = uuid;
        m_poolName = poolName;
    }
    /// Returns the object to its pool, which deactivates it and so ends its routines.
    virtual void Dispose() { pushPool(); }

    const std::string& poolName() const { return m_poolName; }
    int poolUuid() const { return m_poolUuid; }

protected:
    /// Hands the object to its pool manager's `push`.
    virtual void pushPool() = 0;

private:
    std::string m_poolName;
    int m_poolUuid = 0;
};

} // namespace Zumbrel
