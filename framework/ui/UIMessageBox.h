#pragma once

#include "framework/ui/UIWindow.h"

#include <string>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Zumbrel {

/// A window with a title, a text, and either one button or two. It closes before the chosen callback runs.
class UIMessageBox : public UIWindow {
public:
    enum class eType { OkCenter = 0, OkCancel = 1 };

    /// What the box's template is made of.
    struct Parts {
        Ref<Object> bg;
        Ref<Text> title;
        Ref<Text> body;
        Ref<Button> okCenter;
        Ref<Button> ok;
        Ref<Button> cancel;
    };

    /// Connects the buttons.
    explicit UIMessageBox(Parts parts);

    /// Takes a `UIMessageBoxCreateData`.
    void initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) override;

    void setType(eType type);
    void setTitle(std::string text);
    void setBody(std::string text);
    void setStretchBg();

    virtual void onOk() { onClose(m_okCallback); }
    virtual void onCancel() { onClose(m_cancelCallback); }

private:
    Parts m_parts;
    Action m_okCallback;
    Action m_cancelCallback;
};

struct UIMessageBoxCreateData : UIWindowCreateData {
    std::string title;
    std::string body;
    Action okCallback;
    Action cancelCallback;
    UIMessageBox::eType type = UIMessageBox::eType::OkCenter;
};

} // namespace Zumbrel
