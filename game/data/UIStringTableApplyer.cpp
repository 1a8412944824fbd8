/*
 * Looks the text up anew on each call, and changes nothing when the object has no `Text`.
 */
#include "game/data/UIStringTableApplyer.h"

#include "engine/scene/Object.h"
#include "engine/text/Text.h"
#include "framework/core/Console.h"

namespace Glimmerstep {

void UIStringTableApplyer::applyString() {
    Text* text = object().get<Text>();
    Console::assertThat(text != nullptr);
    if (text)
        text->setText(StringHelper::get(m_stringId));
}

} // namespace Glimmerstep
