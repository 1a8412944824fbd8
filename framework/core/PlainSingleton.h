#pragma once

#include "engine/core/Runtime.h"
#include "framework/core/Zumbrel.h"

namespace Zumbrel {

/// The base of a plain class `T` that each run has one of, made on first use by its public default constructor.
template <class T>
class PlainSingleton {
public:
    static T& Instance() { return Runtime::singleton<T>(); }

    PlainSingleton(const PlainSingleton&) = delete;
    PlainSingleton& operator=(const PlainSingleton&) = delete;

protected:
    PlainSingleton() = default;
    ~PlainSingleton() = default;
};

} // namespace Zumbrel
