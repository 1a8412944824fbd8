#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/core/Runtime.h"
#include "engine/host/FatalMessage.h"
#include "engine/host/Host.h"
#include "engine/text/Fonts.h"
#include "game/foundation/GameConstants.h"
#include "platform/Files.h"
#include "platform/Services.h"
#include "platform/StartupError.h"
#include "platform/desktop/Desktop.h"

#include <fmt/format.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <random>

namespace Glimmerstep {
namespace {

constexpr const char* kTitle = "Glimmerstep";
constexpr int kBadUsage = 2;

/// A program built in a checkout edits the stages that the checkout tracks.
void editTrackedStages(const std::filesystem::path& dataFolder) {
    for (auto folder = std::filesystem::absolute(dataFolder); folder.has_relative_path(); folder = folder.parent_path())
        if (std::filesystem::is_directory(folder / "content/stages"))
            return GameConstants::useStagesOf(folder / "content");
}

/// Plays until the game is closed. Throws when it cannot start or go on.
void play(const CommandLine& commandLine) {
    Platform::DesktopOptions options;
    options.throwAwayPreferences = commandLine.opensEditor;
    const auto services = Platform::makeDesktop(options);

    const std::filesystem::path resourceFolder = services->folders().data / "Resources";
    if (!std::filesystem::is_directory(resourceFolder))
        throw Platform::StartupError(fmt::format("The game's files are missing from {0}.", resourceFolder.string()));
    Engine::requireReadableFonts();

    Engine::Host host({.title = kTitle, .iconSprite = "window_icon"});
    Engine::Runtime runtime(*services, host.audio(),
                            {.resourceFolder = resourceFolder, .seed = std::random_device()()});
    if (commandLine.opensEditor)
        editTrackedStages(services->folders().data);
    startGame(commandLine.opensEditor ? eScene::FieldEditor : eScene::Logo);
    host.run(runtime);
    if (const std::optional<std::string>& failure = runtime.failure())
        throw Platform::StartupError(*failure);
}

int run(const CommandLine& commandLine) {
    if (!commandLine.error.empty()) {
        std::fputs(fmt::format("{0}\n\n{1}", commandLine.error, CommandLine::kUsage).c_str(), stderr);
        return kBadUsage;
    }
    if (commandLine.showsHelp) {
        std::fwrite(CommandLine::kUsage.data(), 1, CommandLine::kUsage.size(), stdout);
        return EXIT_SUCCESS;
    }
    try {
        play(commandLine);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        Engine::showFatalMessage(kTitle, failure.what());
        return EXIT_FAILURE;
    }
}

} // namespace
} // namespace Glimmerstep

int main(int argc, char** argv) {
    // A stream whose reader has gone, such as the terminal or launcher that started the game, fails the writes to it
    // instead of ending the game: what is written there is dropped.
    std::signal(SIGPIPE, SIG_IGN);
    return Glimmerstep::run(Glimmerstep::CommandLine::parse({argv + 1, argv + argc}));
}
