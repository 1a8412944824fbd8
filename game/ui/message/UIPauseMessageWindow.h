#pragma once

#include "game/ui/GameUIWindow.h"

namespace Glimmerstep {

/// Greets the player who comes back to the game, and holds time still until it is closed.
class UIPauseMessageWindow : public GameUIWindow {
public:
    static void build(Object& root);

    void initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) override;
    void open() override;
    using GameUIWindow::onClose;
    void onClose() override;
    void Dispose() override;

private:
    Action m_closeCallback;
};

} // namespace Glimmerstep
