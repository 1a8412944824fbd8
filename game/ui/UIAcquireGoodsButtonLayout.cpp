/*
 * Builds the button from an icon button and a swaying price badge, then adds the component and
 * gives it the label that initialize writes to later.
 */
#include "game/foundation/Names.h"
#include "game/ui/UIAcquireGoodsButton.h"
#include "game/ui/kit/Kit.h"

#include <array>

namespace Glimmerstep {

UIAcquireGoodsButton& UIAcquireGoodsButton::add(Object& parent, std::string name, const Kit::Box& box, eType type,
                                                Price price) {
    using namespace Kit;
    // Indexed by the numeric value of the type, so the order must follow eCountType; at() throws
    // for a value past the end.
    static constexpr std::array kIconByType{eSprite::IconGold, eSprite::IconStar, eSprite::IconHeart};
    const bool isAdvert = price == Price::Advert;
    const ButtonParts parts = addIconButton(parent, std::move(name), box, isAdvert ? Hue::Cyan : Hue::Orange,
                                            kIconByType.at(static_cast<std::size_t>(type)), "");
    // In a box 100 high the badge measures 60, with offsets of -15 and -7.5 from the top right
    // corner.
    const float badgeSize = box.size.y * 0.6f;
    sway(addIcon(parts.face, "Price", from(Anchor::TopRight, -badgeSize / 4, -badgeSize / 8, badgeSize),
                 isAdvert ? "icon_video" : "icon_shop")
             .object());

    auto& self = parts.object.add<UIAcquireGoodsButton>();
    self.m_textCount = parts.label;
    return self;
}

} // namespace Glimmerstep
