/*
 * Looks up texts by id and fills their placeholders, always falling back to something that can be
 * shown.
 */
#include "game/data/StringHelper.h"

#include "framework/core/Console.h"
#include "game/data/tables/GameTableManager.h"

namespace Glimmerstep {

std::string StringHelper::get(IntKey id) {
    const StringRow* row = tableRow<StringRow>(id);
    return row ? row->text : std::to_string(id.value());
}

std::string StringHelper::format(IntKey id, fmt::format_args arguments) {
    std::string text = get(id);
    try {
        // The pattern is known only at run time, so a mismatch shows up as an exception here.
        return fmt::vformat(text, arguments);
    } catch (const fmt::format_error& error) {
        Console::error("String {0} cannot be filled in: {1}", id.value(), error.what());
        return text;
    }
}

std::string StringHelper::getGoShopByEnough(eString item) {
    // The item's name is itself looked up and fills {0}. The sentences are joined without a
    // separator.
    return get(eString::MsgNotEnough, get(item)) + get(eString::MsgAskGoPurchase);
}

std::string StringHelper::getGoShopByEnoughGold() {
    return getGoShopByEnough(eString::Gold);
}

std::string StringHelper::getGoShopByEnoughHeart() {
    return getGoShopByEnough(eString::Heart);
}

} // namespace Glimmerstep
