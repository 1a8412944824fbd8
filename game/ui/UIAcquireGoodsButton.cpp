/*
 * Writes the offered amount on the button, gold through BigIntToString and other goods with an x,
 * so 5 hearts read x5; createData must be a UIAcquireGoodsButtonCreatedata.
 */
#include "game/ui/UIAcquireGoodsButton.h"

#include "game/foundation/BigIntHelper.h"

#include <fmt/format.h>

namespace Glimmerstep {

void UIAcquireGoodsButton::initialize(const UIButtonCreateData& createData, Action callback) {
    UIButton::initialize(createData, std::move(callback));
    const auto& offer = createData.as<UIAcquireGoodsButtonCreatedata>();
    m_textCount->setText(offer.type == eType::Gold ? BigIntHelper::BigIntToString(offer.count)
                                                   : fmt::format("x{0}", offer.count));
}

} // namespace Glimmerstep
