#pragma once

#include "engine/scene/Object.h"
#include "framework/ui/UIWindow.h"
#include "game/foundation/Glimmerstep.h"
#include "game/foundation/eResource.h"

namespace Glimmerstep {

namespace Kit {
struct WindowFrame;
}

/// The base of every window of the game. It opens and closes with the window sound and a tween of its frame, so a
/// subclass needs no tween of its own. Once it is closing it takes no press and no second close.
///
///     auto& self = root.add<UIGiftWindow>();
///     Object& panel = self.useFrame(addWindowFrame(root, title, {560, 520}, {self, &UIGiftWindow::onClickClose}));
class GameUIWindow : public UIWindow {
public:
    /// The clock of the tweens. A window that may be open while time stands still needs `Unscaled`.
    enum class Motion { Unscaled, Scaled, None };

    explicit GameUIWindow(Motion motion = Motion::Unscaled) : m_motion(motion) {}

    void open() override;
    /// What the back key and `onClickClose` call. An override that does more than close checks `isClosing` first.
    void onClose() override { onClose(Action()); }
    /// Shrinks the window away; `lastCallback` runs once it is gone.
    void onClose(Action lastCallback) override;
    /// The same without the tween.
    void closeAtOnce(Action lastCallback = {});
    void Dispose() override;

    /// Whether it is opening or closing. The back key waits for that to end.
    bool isTwenning() const { return m_isTwenning; }
    bool isClosing() const { return m_isClosing; }

protected:
    /// For the builder: animates this frame, and returns its panel.
    Object& useFrame(const Kit::WindowFrame& frame);

    /// Time stands still for as long as any window holds it. A window lets go at the latest when it is disposed.
    void holdTime();
    void releaseTime();

    /// After `open`, for a window that does without the opening tween only.
    void showAtOnce();
    virtual eResource openingSound() const { return eResource::SEOpenWindow; }
    /// The last step of closing, which has the window manager take the window away.
    virtual void leave(Action lastCallback);

    /// What the tweens scale.
    Ref<Object> m_window;

private:
    bool beginClosing();
    void cancelMotion();
    void fadeScrim(float from, float to);

    Ref<Object> m_scrim;
    Motion m_motion;
    bool m_isTwenning = false;
    bool m_isClosing = false;
};

} // namespace Glimmerstep
