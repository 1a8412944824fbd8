#pragma once

#include "engine/text/Text.h"
#include "framework/ui/widgets/UIButton.h"
#include "game/foundation/messages/GameSignals.h"
#include "game/ui/kit/Box.h"

#include <string>
#include <utility>

namespace Glimmerstep {

struct UIAcquireGoodsButtonCreatedata : UIButtonCreateData {
    UIAcquireGoodsButtonCreatedata(eCountType type, BigInt count) : type(type), count(std::move(count)) {}

    eCountType type;
    BigInt count;
};

/// A button that offers an amount of gold, stars or hearts.
class UIAcquireGoodsButton : public UIButton {
public:
    using eType = eCountType;
    /// What the player does to get them.
    enum class Price { Advert, Purchase };

    /// Looks best about three times as wide as it is high.
    static UIAcquireGoodsButton& add(Object& parent, std::string name, const Kit::Box& box, eType type,
                                     Price price = Price::Advert);

    void initialize(const UIButtonCreateData& createData, Action callback) override;

private:
    Ref<Text> m_textCount;
};

} // namespace Glimmerstep
