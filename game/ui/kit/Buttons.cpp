#include "game/ui/kit/Buttons.h"

namespace Glimmerstep::Kit {

namespace {

// Fractions of a button's height.
/// The lip takes up the bottom of the plate, so the middle of the face is above the middle of the box.
constexpr float kLift = 0.045f;
constexpr float kMargin = 0.2f;
constexpr float kLetterSize = 0.43f;
constexpr float kIconSize = 0.6f;

/// The room between an icon and the words beside it: a part of the icon's size, and the reach of the words' outline.
float iconGap(float iconSize, const TextStyle& lettering) {
    constexpr float kGap = 0.18f;
    return iconSize * kGap + lettering.size * lettering.outline;
}

/// Keeps its object, an icon, next to the words of a centred label, however short or long they are as drawn: a word
/// that is shrunk to fit its box is wider than it would be broken over two lines at full size.
class BesideWords : public Component {
public:
    explicit BesideWords(Text& label) : m_label(label) {}

    void onLayout() override {
        if (!m_label)
            return;
        const Object& box = m_label->object();
        const float wordsWidth = m_label->drawnSize().x;
        const float iconWidth = object().size().x;
        const float centre = -(wordsWidth / 2 + iconGap(iconWidth, m_label->style()) + iconWidth / 2);
        object().setLocalPosition(box.localPosition() + Vec2(centre, 0));
    }

private:
    Ref<Text> m_label;
};

/// Shows the plate and the lettering in grey while the button is not interactable.
void greyOutWhenDisabled(const ButtonParts& parts, std::string greySprite) {
    constexpr float kGreyOpacity = 0.8f;
    parts.button.setLook({.face = parts.face, .disabledOpacity = kGreyOpacity});
    parts.button.interactableChanged.connect(
        *parts.plate, [plate = parts.plate, own = parts.plate->sprite(), grey = std::move(greySprite)](bool isOn) {
            plate->setSprite(isOn ? own : requireSprite(grey));
        });
    if (Text* label = parts.label) {
        parts.button.interactableChanged.connect(*label, [label, own = label->style().outlineColor](bool isOn) {
            TextStyle style = label->style();
            style.color = label->color();
            style.outlineColor = isOn ? own : swatch(Hue::Grey).outline;
            label->setStyle(style);
        });
    }
}

/// `outline` is the hue of the lettering's outline.
ButtonParts makePlateButton(Object& target, std::string_view plate, Hue outline, std::string_view icon, Words words,
                            Handler onClick) {
    ButtonParts parts = makeBareButton(target, std::move(onClick));
    parts.plate = &addPlate(parts.face, plate);

    const float height = target.size().y;
    const float lift = height * kLift;
    const float margin = height * kMargin;
    const TextStyle lettering = Lettering(height * kLetterSize).on(outline).wrapped();
    const float iconSize = icon.empty() ? 0 : height * kIconSize;
    const float iconRoom = icon.empty() ? 0 : iconSize + iconGap(iconSize, lettering);
    if (!icon.empty())
        parts.icon = &addIcon(parts.face, "Icon", fromLeft(margin + iconSize / 2, lift, iconSize), icon);
    const Box labelBox = at(iconRoom / 2, lift, target.size().x - 2 * margin - iconRoom, height * 0.7f);
    parts.label = &addLabel(parts.face, "Label", labelBox, lettering, std::move(words));
    if (parts.icon)
        parts.icon->object().add<BesideWords>(*parts.label);
    greyOutWhenDisabled(parts, spriteIn("btn_", Hue::Grey));
    return parts;
}

} // namespace

ButtonParts makeBareButton(Object& target, Handler onClick) {
    Object& face = addGroup(target, "Face");
    Button& button = target.add<Button>();
    button.setLook({.face = face});
    if (onClick.owner)
        button.clicked.connect(*onClick.owner, std::move(onClick.action));
    return {target, button, face};
}

ButtonParts makePriceButton(Object& target, std::string_view currencyIcon, Handler onClick) {
    // The grey outline suits both of the plates that a price can have.
    return makePlateButton(target, spriteIn("btn_", Hue::Green), Hue::Grey, currencyIcon, {}, std::move(onClick));
}

ButtonParts makeRoundButton(Object& target, Hue hue, std::string_view icon, Handler onClick) {
    ButtonParts parts = makeBareButton(target, std::move(onClick));
    parts.plate = &parts.face.add<Image>(spriteIn("btn_round_", hue));
    const float height = target.size().y;
    parts.icon = &addIcon(parts.face, "Icon", at(0, height * kLift / 2, height * kIconSize), icon);
    greyOutWhenDisabled(parts, spriteIn("btn_round_", Hue::Grey));
    return parts;
}

ButtonParts addButton(Object& parent, std::string name, const Box& box, Hue hue, Words words, Handler onClick) {
    return addIconButton(parent, std::move(name), box, hue, {}, std::move(words), std::move(onClick));
}

ButtonParts addIconButton(Object& parent, std::string name, const Box& box, Hue hue, std::string_view icon, Words words,
                          Handler onClick) {
    return makePlateButton(addGroup(parent, std::move(name), box), spriteIn("btn_", hue), hue, icon, std::move(words),
                           std::move(onClick));
}

ButtonParts addPriceButton(Object& parent, std::string name, const Box& box, std::string_view currencyIcon,
                           Handler onClick) {
    return makePriceButton(addGroup(parent, std::move(name), box), currencyIcon, std::move(onClick));
}

ButtonParts addRoundButton(Object& parent, std::string name, const Box& box, Hue hue, std::string_view icon,
                           Handler onClick) {
    return makeRoundButton(addGroup(parent, std::move(name), box), hue, icon, std::move(onClick));
}

ButtonParts addMenuButton(Object& parent, std::string name, const Box& box, Hue hue, std::string_view icon,
                          Words caption, Handler onClick) {
    ButtonParts parts = addRoundButton(parent, std::move(name), box, hue, icon, std::move(onClick));
    parts.label = &addLabel(parts.face, "Label", fromBottom(0, 0, box.size.x * 1.3f, 32), Style::Label.sized(21),
                            std::move(caption));
    return parts;
}

ButtonParts addPictureButton(Object& parent, std::string name, const Box& box, std::string_view sprite,
                             Handler onClick) {
    ButtonParts parts = addBareButton(parent, std::move(name), box, std::move(onClick));
    parts.icon = &addIcon(parts.face, "Icon", {.size = box.size}, sprite);
    return parts;
}

Image& addCornerIcon(const ButtonParts& parts, std::string name, float size, Vec2 offset, std::string_view sprite) {
    Image& icon = addIcon(parts.face, std::move(name), from(Anchor::TopRight, offset.x, offset.y, size), sprite);
    if (parts.label) {
        Object& words = parts.label->object();
        const float left = words.anchoredPosition().x - words.size().x / 2;
        const float right = std::min(left + words.size().x, parts.face.size().x / 2 - (size / 2 - offset.x));
        words.setSize({right - left, words.size().y})
            .setAnchoredPosition({(left + right) / 2, words.anchoredPosition().y});
    }
    return icon;
}

ButtonParts addBareButton(Object& parent, std::string name, const Box& box, Handler onClick) {
    return makeBareButton(addGroup(parent, std::move(name), box), std::move(onClick));
}

} // namespace Glimmerstep::Kit
