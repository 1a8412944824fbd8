#pragma once

#include "framework/core/Culture.h"

#include <cstdint>
#include <string>

namespace Glimmerstep {

/// Numbers with the group separators of the device's locale.
namespace ExtentionHelper {

/// "1,000,000"
inline std::string LongComma(std::int64_t value) {
    return Zumbrel::Culture::groupDigits(value);
}
inline std::string IntComma(int value) {
    return LongComma(value);
}
inline std::string ShortComma(std::int16_t value) {
    return LongComma(value);
}

/// "1,000.50"
inline std::string DoubleCommma(double value) {
    return Zumbrel::Culture::groupDigits(value, 2);
}
inline std::string FloatCommma(float value) {
    return DoubleCommma(value);
}

} // namespace ExtentionHelper

} // namespace Glimmerstep
