#pragma once

#include <type_traits>

namespace Zumbrel {

/// A parameter that takes an int or a member of any enumeration, so that callers need no casts.
class IntKey {
public:
    constexpr IntKey(int value) : m_value(value) {}
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr IntKey(Enum value) : m_value(static_cast<int>(value)) {}

    constexpr operator int() const { return m_value; }
    constexpr int value() const { return m_value; }

private:
    int m_value;
};

} // namespace Zumbrel
