#pragma once

/// The steps that bring the game up, in their order. The logo and login scenes spread them over their progress bar;
/// the editor takes them all at once. A step that returns false could not read a shipped file, and has asked the run
/// to end with a message that names it.
namespace Glimmerstep::StartUp {

/// The log level, the player's language and its texts.
[[nodiscard]] bool loadTexts();
/// Tells the window manager where windows go.
void prepareWindows();
/// The tables, the message queue, the player's data, the timed works, sound and adverts.
[[nodiscard]] bool loadGame();
/// Whether `loadGame` has succeeded. Before that there is nothing to save.
bool isGameLoaded();
/// The pools, the store and the game services.
[[nodiscard]] bool startServices();

/// All of the above. Once the game is up it does nothing.
[[nodiscard]] bool runAll();

} // namespace Glimmerstep::StartUp
