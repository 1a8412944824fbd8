/*
 * Edits UTF-8 text while focused and mirrors it to a label and an optional placeholder. A press
 * sets the focus; each frame then takes the typing, checks whether it has ended and redraws.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/text/Text.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Counts code points by skipping UTF-8 continuation bytes, so a two-byte "é" counts once.
std::size_t countCharacters(std::string_view text) {
    return std::ranges::count_if(text, [](char byte) { return !U8_IS_TRAIL(byte); });
}

} // namespace

InputField::InputField(Text& label, Object* placeholder) : m_label(label), m_placeholder(placeholder) {}

void InputField::setText(std::string text) {
    m_text = std::move(text);
    show();
}

void InputField::onPointerDown(const PointerEvent&) {
    m_isFocused = true;
}

void InputField::onFrame() {
    if (!m_isFocused)
        return;
    // Taken before the end is checked, so that characters typed in the same frame as Enter reach
    // `editEnded`.
    takeTyping();
    const bool isPressedElsewhere = input().wentDown() && hitTest(input().pointerPosition()) != &object();
    if (input().wentDown(Key::Enter) || isPressedElsewhere)
        endEditing();
    show();
}

// Drops the focus without emitting `editEnded`.
void InputField::onDeactivate() {
    m_isFocused = false;
    show();
}

void InputField::takeTyping() {
    std::string edited = m_text + input().typedText();
    // Also cuts text that `setText` made longer than the limit, since only typing applies the
    // limit.
    while (countCharacters(edited) > m_characterLimit)
        dropLastCharacter(edited);
    if (input().wentDown(Key::Backspace))
        dropLastCharacter(edited);
    // The exchange yields the old text, so a character typed and erased within one frame emits
    // nothing.
    if (std::exchange(m_text, edited) != edited)
        changed.emit(m_text);
}

void InputField::endEditing() {
    m_isFocused = false;
    editEnded.emit(m_text);
}

void InputField::show() {
    // The caret blinks against a space of about its own width, so that centred text stands still.
    const bool isCaretLit = std::fmod(frameTime().unscaledElapsed(), 1) < 0.6;
    m_label->setText(!m_isFocused ? m_text : m_text + (isCaretLit ? "|" : "\u00a0"));
    if (m_placeholder)
        m_placeholder->setActive(m_text.empty() && !m_isFocused);
}

} // namespace Engine
