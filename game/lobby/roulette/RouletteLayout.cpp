/*
 * Builds the wheel and the window around it, reading the prizes from the roulette tables as it
 * goes. The prizes are children of the wheel image and turn with it; the rim, bulbs, hub and
 * pointer hang on the root and are not carried round. The angles must agree with
 * UIRoulette::calcRotationZ, where sector index 0 covers the wheel's rotations from 0 to one
 * sector's width.
 */
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTables.h"
#include "game/foundation/BigIntHelper.h"
#include "game/lobby/roulette/UIRoulette.h"
#include "game/lobby/roulette/UIRouletteWindow.h"
#include "game/ui/kit/Kit.h"
#include "game/ui/shop/eShopString.h"

#include <fmt/format.h>

namespace Glimmerstep {

using namespace Kit;

namespace {

std::string amountOf(const RouletteRow& sector, const RewardItemRow& reward) {
    // A surprise shows no amount, because its prize and count are drawn only after the wheel has
    // stopped.
    if (reward.rewardItemType == eRewardItemType::Random)
        return "?";
    if (reward.rewardItemType == eRewardItemType::Gold)
        return BigIntHelper::BigIntToString(BigInt(sector.itemCount));
    return fmt::format("x{}", sector.itemCount);
}

/// The wheel turns anticlockwise, so its sectors follow each other clockwise from the top.
void addPrizes(Object& wheel, int sectorCount) {
    for (const RouletteRow& sector : table<RouletteTable>()) {
        const RewardItemRow* reward = tableRow<RewardItemRow>(sector.rewardItemId);
        if (!reward)
            continue;
        Object& spoke = addGroup(wheel, fmt::format("Sector{}", sector.id), Box{});
        // Ids count from 1, and the half puts the prize in the middle of its sector. With 8
        // sectors, id 1 lies at -22.5 degrees and id 2 at -67.5, so a wheel turned to 67.5 has
        // sector 2 straight up.
        spoke.setRotation(-(static_cast<float>(sector.id) - 0.5f) * 360 / static_cast<float>(sectorCount));
        addIcon(spoke, "Prize", at(0, 178, 84), reward->spriteName);
        addLabel(spoke, "Amount", at(0, 118, 88, 40), Style::Number, amountOf(sector, *reward));
    }
}

/// Two sets of bulbs on the rim that blink out of step.
void addBulbs(Object& root) {
    constexpr int kBulbsInSet = 8;
    for (const float period : {0.9f, 1.3f}) {
        // The bulbs of a set are 360 / 8 = 45 degrees apart, so 22.5 places the second set's bulbs
        // midway between those of the first.
        Object& set = addGroup(root, "Bulbs", Box{}).setRotation(period > 1 ? 22.5f : 0);
        for (int i = 0; i < kBulbsInSet; ++i) {
            Object& spoke = addGroup(set, "Bulb", Box{}).setRotation(360.0f * static_cast<float>(i) / kBulbsInSet);
            addGlow(spoke, at(0, 256, 64), Hue::Yellow);
            addImage(spoke, "Core", at(0, 256, 14), "ui_disc");
        }
        blink(set, 0.1f, period);
    }
}

} // namespace

void UIRoulette::build(Object& root) {
    auto& self = root.add<UIRoulette>();
    // Slow enough for the eye to follow a sector, and to see which way it goes.
    self.m_option.spinV = 14;
    self.m_startAnimationCurve = {{0, 0}, {1, 1, Ease::InQuad}};
    // This curve runs over the share of the way, not over time. The wheel starts at 14 degrees a
    // frame, has 14 * 0.42 = 5.88 at 70% of the way, and then slows until stopMinOffsetZ takes
    // over.
    self.m_stopAnimationCurve = {{0, 1}, {0.7f, 0.42f, Ease::Linear}, {1, 0, Ease::Linear}};

    addRays(root, sized(700), Hue::Pink);
    // Half of a 45-degree sector, so the wheel first appears with sector 1 centred under the
    // pointer.
    self.m_in = addImage(root, "Wheel", sized(488), "roulette_wheel").object().setRotation(22.5f);
    // Uses the same itemCount as the stopping angle. If the two differed, the wheel would rest on
    // other prizes than those it pays.
    addPrizes(*self.m_in, self.m_option.itemCount);
    addImage(root, "Rim", sized(560), "roulette_rim");
    addBulbs(root);
    pulse(addIcon(root, "Hub", sized(76), "block_discoball").object());
    addImage(root, "Pointer", at(0, 262, 72, 92), "roulette_pointer");
}

void UIRouletteWindow::build(Object& root) {
    auto& self = root.add<UIRouletteWindow>();
    Object& panel =
        self.useFrame(addWindowFrame(root, eShopString::Roulette, {660, 900}, {self, &UIRouletteWindow::onClickClose}));

    Object& roulette = addGroup(panel, "Roulette", fromTop(0, 374, 560));
    UIRoulette::build(roulette);
    self.m_roulette = roulette.get<UIRoulette>();
    self.m_spinsLeft = addLabel(panel, "SpinsLeft", fromBottom(0, 200, 560, 44), Style::Heading.tinted(Hue::Cyan));

    // Run and Stop can share one place because activeButton shows at most one button at a time.
    const Box box = fromBottom(0, 102, 380, 112);
    const ButtonParts run =
        addButton(panel, "Run", box, Hue::Green, eShopString::Spin, {self, &UIRouletteWindow::onRun});
    addShine(run.face);
    // The order must be that of eButtonIndex, whose values serve as indexes into this array.
    self.m_buttons = {
        run.button,
        addButton(panel, "Stop", box, Hue::Pink, eShopString::Stop, {self, &UIRouletteWindow::onStop}).button,
        addIconButton(panel, "Ads", fromBottom(0, 102, 460, 100), Hue::Cyan, "icon_video", eShopString::OneMoreSpin,
                      {self, &UIRouletteWindow::onAds})
            .button};
    self.m_comeBack = addLabel(panel, "ComeBack", fromBottom(0, 106, 520, 100), Style::Body);
}

} // namespace Glimmerstep
