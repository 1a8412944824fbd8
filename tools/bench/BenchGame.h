#pragma once

#include "engine/headless/Driver.h"
#include "game/foundation/Glimmerstep.h"
#include "platform/Services.h"
#include "tools/pack/Files.h"

#include <memory>

namespace Glimmerstep {

/// A run with no window on the desktop's real services, as it is after login, with its saves in a folder of its own.
/// That folder lies beside the program: the system's temporary folder may be in memory, which would flatter a save.
class BenchGame : public Driver {
public:
    BenchGame();
    ~BenchGame() override;

private:
    Pack::ScratchFolder m_folder;
    std::unique_ptr<Platform::Services> m_services;
};

} // namespace Glimmerstep
