/*
 * Shows the player's gold, stars or hearts in a counter and follows a change signal. build creates
 * the counter and connects it; onChanged then picks out its own type, rolls gold towards the new
 * value and sets the others at once. Both ways end in refresh, which reads the wallet again, so
 * the final text comes from there and not from the signal.
 */
#include "game/ui/UIStageWindowGoods.h"

#include "engine/core/Time.h"
#include "game/data/user/User.h"
#include "game/foundation/BigIntHelper.h"
#include "game/foundation/Names.h"

#include <array>

namespace Glimmerstep {

namespace {

constexpr const char* kStripName = "TopBar";

} // namespace

UIStageWindowGoods& UIStageWindowGoods::build(Object& parent, std::string name, const Kit::Box& box, eCountType type,
                                              Kit::Handler onAdd, GameSignals::CountSignal& changes) {
    constexpr std::array kIcons{eSprite::IconGold, eSprite::IconStar, eSprite::IconHeart};
    const Kit::CounterParts parts =
        Kit::addCounter(parent, std::move(name), box, kIcons.at(std::size_t(type)), std::move(onAdd));
    auto& self = parts.object.add<UIStageWindowGoods>(type);
    self.m_goods = parts.value;
    self.m_icon = parts.icon.object();
    changes.connect(self, &UIStageWindowGoods::onChanged);
    return self;
}

UIStageWindowGoods& UIStageWindowGoods::buildOverTopBar(Object& windowRoot, std::string name, eCountType type) {
    // Both this array and kIcons are indexed by the type's numeric value, so their order has to
    // follow eCountType.
    constexpr std::array kPlaces{Kit::kTopGold, Kit::kTopStars, Kit::kTopHearts};
    // Counters of one window share a strip: the first call creates it, and later calls find it by
    // name.
    Object* strip = windowRoot.find(kStripName);
    if (!strip)
        strip = &Kit::addGroup(windowRoot, kStripName, Kit::kTopBar);
    return build(*strip, std::move(name), kPlaces.at(std::size_t(type)), type);
}

void UIStageWindowGoods::refresh() {
    const UserUserData& wallet = User::Instance().userUserData();
    m_goods->setText(m_type == eCountType::Gold
                         ? BigIntHelper::BigIntToString(wallet.Gold())
                         : std::to_string(m_type == eCountType::Star ? wallet.Star() : wallet.Heart()));
}

void UIStageWindowGoods::onChanged(eCountType type, const BigInt& oldValue, const BigInt& value) {
    if (type != m_type)
        return;
    // A roll still under way would go on writing its older amounts over the new one.
    m_routine.stop();
    // A counter that is not active and enabled is set at once instead of rolling. The coroutine
    // takes its amounts by value because it outlives the references received here.
    if (type == eCountType::Gold && isActiveAndEnabled())
        m_routine = startRoutine(coRefreshAni(oldValue, value));
    else
        refresh();
}

// On unscaled time, so that a purchase made while a stage is held still shows.
Routine UIStageWindowGoods::coRefreshAni(BigInt oldValue, BigInt value) {
    constexpr float kRollSeconds = 0.3f;
    // Starting from one frame's time makes the first text differ from the old value already. With
    // frames of 0.125 seconds it shows about 42% and 83% of the way, and at 0.375 the loop ends
    // and refresh sets the exact amount.
    for (float elapsed = frameTime().unscaledDelta(); elapsed < kRollSeconds; elapsed += frameTime().unscaledDelta()) {
        m_goods->setText(BigIntHelper::BigIntToString(BigIntHelper::lerp(oldValue, value, elapsed / kRollSeconds)));
        co_await nextFrame();
    }
    refresh();
}

} // namespace Glimmerstep
