#pragma once

#include "game/data/save/Records.h"

#include <string_view>

namespace Glimmerstep {

/// The coupon codes that the player has redeemed. Codes are compared exactly.
class UserCouponData {
public:
    void SetData(const CouponData::Data& data) { m_data = data; }
    void SaveData() const;

    bool isUseCoupon(std::string_view coupon) const;
    void addUseCoupon(std::string_view coupon);

private:
    CouponData::Data m_data;
};

} // namespace Glimmerstep
