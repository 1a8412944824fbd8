#pragma once

#include <stdexcept>

namespace Platform {

/// The game cannot start. The message is one sentence meant for the player.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Platform
