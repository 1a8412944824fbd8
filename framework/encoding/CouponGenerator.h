#pragma once

#include <optional>
#include <string>
#include <vector>

/// Makes coupon codes that cannot be guessed: twelve capitals and digits, with no digit twice and no leading 0.
namespace Zumbrel::CouponGenerator {

/// One draw; nothing when it began with 0.
std::optional<std::string> generateCouponUUID();
/// The codes are not compared with each other.
std::vector<std::string> generateCouponUUIDs(int count);

} // namespace Zumbrel::CouponGenerator
