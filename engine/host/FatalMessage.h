#pragma once

#include <string_view>

namespace Engine {

/// Tells the player why the game cannot go on: on the standard error stream, and in a box wherever there is a display.
/// When the system's own box cannot be shown, say for want of the program that draws it, a window of the game's own
/// shows the message, in an installed font or, with none, in one built into the program. It never throws, and a
/// stream that cannot be written is passed over. With GLIMMERSTEP_NO_DIALOGS set to anything but nothing, for scripts,
/// no box waits to be dismissed.
void showFatalMessage(std::string_view title, std::string_view message) noexcept;

/// The box of the game's own alone, which waits until it is dismissed. False when it cannot be shown.
bool showFatalMessageWindow(std::string_view title, std::string_view message) noexcept;

} // namespace Engine
