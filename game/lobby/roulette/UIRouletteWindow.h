#pragma once

#include "game/ui/GameUIWindow.h"

#include <array>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Glimmerstep {

class UIRoulette;

/// The day's free spins, and one more for an advert. A spin is paid for as its prize is given, so that both are stored
/// together; closing the window in mid-spin forfeits that spin.
class UIRouletteWindow : public GameUIWindow {
public:
    static void build(Object& root);

    UIRouletteWindow() : GameUIWindow(Motion::Scaled) {}

    void initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) override;
    void onClose(Action lastCallback) override;

private:
    enum class eButtonIndex { Run, Stop, Ads, None };

    void checkButtonState();
    void activeButton(eButtonIndex index);
    Button& stopButton() const;

    void onRun();
    Routine coDelay();
    void onStop();
    /// The spin that the wheel is making, if any.
    void paySpin();
    void checkGiveItem(int selectId);
    void onAds();

    Ref<UIRoulette> m_roulette;
    std::array<Ref<Button>, 3> m_buttons;
    Ref<Text> m_spinsLeft;
    /// Takes the buttons' place, with the time of day when the free spins come back.
    Ref<Text> m_comeBack;
    bool m_isSpinning = false;
};

} // namespace Glimmerstep
