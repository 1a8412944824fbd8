#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/kit/Elements.h"

namespace Glimmerstep::Kit {

/// What a click does: `{self, &UIShop::onClickBuy}` or `{self, [&self] { self.buy(2); }}`. It ends with its owner.
/// Left empty, the button waits for logic to connect to it. The kit plays no sound: handlers do.
struct Handler {
    Handler() = default;
    Handler(const Tracked& owner, Action action) : owner(&owner), action(std::move(action)) {}
    template <class Owner, class Base>
    Handler(Owner& owner, void (Base::*method)()) : Handler(owner, [&owner, method] { (owner.*method)(); }) {}

    const Tracked* owner = nullptr;
    Action action;
};

/// The pieces of a button. Those that its kind lacks are null.
struct ButtonParts {
    Object& object;
    Button& button;
    /// Shrinks under a press. Badges and other additions go in here.
    Object& face;
    Image* plate = nullptr;
    Image* icon = nullptr;
    Text* label = nullptr;
};

// Lettering and icons are sized to the button's height; 88 is usual, and below 64 is hard to hit with a thumb.
// A coloured button turns grey while it is not interactable.

ButtonParts addButton(Object& parent, std::string name, const Box& box, Hue hue, Words words, Handler onClick = {});
/// An icon to the left of the words.
ButtonParts addIconButton(Object& parent, std::string name, const Box& box, Hue hue, std::string_view icon, Words words,
                          Handler onClick = {});
/// A green button with a currency's icon, or none for real money, and a label for logic to put the price in. Its
/// plate may be swapped between `eSprite::BtnShopBuy` and `eSprite::BtnShopNot`.
ButtonParts addPriceButton(Object& parent, std::string name, const Box& box, std::string_view currencyIcon,
                           Handler onClick = {});
ButtonParts addRoundButton(Object& parent, std::string name, const Box& box, Hue hue, std::string_view icon,
                           Handler onClick = {});
/// A round button with a caption across its foot, which reaches 16 points below the box.
ButtonParts addMenuButton(Object& parent, std::string name, const Box& box, Hue hue, std::string_view icon,
                          Words caption, Handler onClick = {});
/// A sprite that is a button by itself.
ButtonParts addPictureButton(Object& parent, std::string name, const Box& box, std::string_view sprite,
                             Handler onClick = {});
/// A button with an empty face: invisible, or to be filled by the caller.
ButtonParts addBareButton(Object& parent, std::string name, const Box& box, Handler onClick = {});

/// An icon that hangs over a button's top right corner, such as the reward for pressing it; `offset` moves its middle
/// from the corner. The button's words make room for it.
Image& addCornerIcon(const ButtonParts& parts, std::string name, float size, Vec2 offset, std::string_view sprite);

// The same for an object that exists and has its size, such as the root of a template.

ButtonParts makeBareButton(Object& target, Handler onClick = {});
ButtonParts makePriceButton(Object& target, std::string_view currencyIcon, Handler onClick = {});
ButtonParts makeRoundButton(Object& target, Hue hue, std::string_view icon, Handler onClick = {});

} // namespace Glimmerstep::Kit
