#include "game/ui/options/UICouponWindow.h"

#include "framework/core/Culture.h"
#include "game/data/StringHelper.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/user/User.h"
#include "game/foundation/Names.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/services/GameAnalytics.h"
#include "game/ui/UIMessages.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace Glimmerstep {

namespace {

/// The code as the table writes it, in capitals. The dotted capital I of a Turkish keyboard, alone or as I with a dot
/// above, is read as I, as its dotless small letter already is.
std::string couponCode(std::string_view typed) {
    static constexpr std::array<std::string_view, 2> kDottedCapitalI{"\u0130", "I\u0307"};
    const std::string upper = Culture::toUpper(typed);
    std::string code;
    for (std::string_view rest = upper; !rest.empty();) {
        const auto dotted =
            std::ranges::find_if(kDottedCapitalI, [&](std::string_view form) { return rest.starts_with(form); });
        if (dotted != kDottedCapitalI.end()) {
            code += 'I';
            rest.remove_prefix(dotted->size());
        } else {
            code += rest.front();
            rest.remove_prefix(1);
        }
    }
    return code;
}

} // namespace

void UICouponWindow::onOk() {
    SoundHelper::click();
    UserCouponData& redeemed = User::Instance().userCouponData();
    const std::string code = couponCode(m_inputField->text());
    const CouponRow* coupon = table<CouponTable>().tryGetRow(code);
    if (!coupon || redeemed.isUseCoupon(code))
        return postMsg<MsgOKMessageWindow>(
            StringHelper::get(coupon ? eString::MsgUsedCoupon : eString::MsgInvaildCoupon));
    GameAnalytics::logEvent(eAnalytics::EventCoupon);
    redeemed.addUseCoupon(code);
    m_inputField->setText(""); // The window shows again once the reward is taken, ready for another code.
    postMsg<MsgAcquireItemMessageWindow>(coupon->rewardItemId, coupon->itemCount);
}

} // namespace Glimmerstep
