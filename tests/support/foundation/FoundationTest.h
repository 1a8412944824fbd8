#pragma once

#include "game/data/user/User.h"
#include "game/foundation/Glimmerstep.h"
#include "tests/support/engine/EngineTest.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Glimmerstep {

/// A run as it is after login: the shipped settings and tables, the message queue, the player's data and the sound
/// manager. Everything is logged, so any error line fails the test.
class FoundationTest : public EngineTest {
public:
    /// With `Start::Later` nothing is loaded, so that the test can replace resources or saves and then `startGame`.
    enum class Start { Now, Later };
    explicit FoundationTest(Start start = Start::Now);

    void startGame();
    /// Ends the run without telling it to quit, and begins one with nothing loaded on what is on disk.
    void killGame();
    void restartGame();

    /// Creates each pool of the settings whose template has been registered. A fixture calls it after registering its
    /// layer's templates.
    static void createPools();

    /// Stands in for a table that is not loaded yet: `replaceTable("Coupon", {"1 HELLO 2 5"})`. Cells are separated by
    /// single spaces.
    static void replaceTable(std::string_view name, std::initializer_list<std::string> rows);
    /// The same for one row of the shipped table, or of the one that stands in for it: the cell `column` (0 is the
    /// id) of the row `id` takes `value`, or the whole row goes when there is no value. `editRow("Club", 2, 1, "13")`.
    static void editRow(std::string_view name, int id, int column = 0, std::optional<std::string> value = {});

    static User& user() { return User::Instance(); }

    /// Owns a test's signal connections.
    Tracked listener;
};

} // namespace Glimmerstep
