#pragma once

namespace Glimmerstep {

/// The labels of the options and coupon windows in the String table.
enum class eOptionString {
    Options = 1330,
    Music = 1331,
    Sound = 1332,
    CloudSave = 1333,
    Save = 1334,
    Load = 1335,
    Coupon = 1336,
    FollowUs = 1337,
    Privacy = 1338,
    EnterCoupon = 1339,
    CouponCode = 1340,
};

} // namespace Glimmerstep
