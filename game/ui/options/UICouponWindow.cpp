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

namespace Glimmerstep {

void UICouponWindow::onOk() {
    SoundHelper::click();
    UserCouponData& redeemed = User::Instance().userCouponData();
    const std::string code = Culture::toUpper(m_inputField->text());
    const CouponRow* coupon = table<CouponTable>().tryGetRow(code);
    if (!coupon || redeemed.isUseCoupon(code))
        return postMsg<MsgOKMessageWindow>(
            StringHelper::get(coupon ? eString::MsgUsedCoupon : eString::MsgInvaildCoupon));
    GameAnalytics::logEvent(eAnalytics::EventCoupon);
    redeemed.addUseCoupon(code);
    postMsg<MsgAcquireItemMessageWindow>(coupon->rewardItemId, coupon->itemCount);
}

} // namespace Glimmerstep
