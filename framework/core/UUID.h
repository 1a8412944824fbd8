#pragma once

namespace Zumbrel {

/// Hands out ids, counting up from 1.
class UUID {
public:
    int make() { return ++m_uuid; }
    /// Begins again at 1.
    void initialize() { m_uuid = 0; }

private:
    int m_uuid = 0;
};

} // namespace Zumbrel
