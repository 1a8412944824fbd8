/*
 * Remembers redeemed coupon codes; a new code is appended and the whole record saved, while a
 * repeated one leaves both the list and the save untouched.
 */
#include "game/data/user/UserCouponData.h"

#include "game/data/save/UserSerialize.h"

namespace Glimmerstep {

void UserCouponData::SaveData() const {
    UserSerialize().SetData<CouponData>(m_data);
}

bool UserCouponData::isUseCoupon(std::string_view coupon) const {
    return std::ranges::find(m_data.useCoupons, coupon) != m_data.useCoupons.end();
}

void UserCouponData::addUseCoupon(std::string_view coupon) {
    if (isUseCoupon(coupon))
        return;
    m_data.useCoupons.emplace_back(coupon);
    SaveData();
}

} // namespace Glimmerstep
