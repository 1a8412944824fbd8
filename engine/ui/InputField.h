#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerTarget.h"

#include <string>

namespace Engine {

class Text;

/// One line of text that the player types after pressing it. Enter, or a press elsewhere, ends the typing.
class InputField : public PointerTarget {
public:
    /// `label` shows the text, and `placeholder`, if any, is active while there is none.
    explicit InputField(Text& label, Object* placeholder = nullptr);

    /// Emitted for the player's edits only.
    Signal<const std::string&> changed;
    Signal<const std::string&> editEnded;

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    void setCharacterLimit(std::size_t limit) { m_characterLimit = limit; }
    bool isFocused() const { return m_isFocused; }

    void onCreate() override { show(); }
    void onPointerDown(const PointerEvent& event) override;
    void onFrame() override;
    void onDeactivate() override;

private:
    void takeTyping();
    void endEditing();
    void show();

    Ref<Text> m_label;
    Ref<Object> m_placeholder;
    std::string m_text;
    std::size_t m_characterLimit = 64;
    bool m_isFocused = false;
};

} // namespace Engine
