/*
 * Checks which console calls leave a line among the logged errors, and with what text. Each test
 * changes the shared settings, logs, then compares the lines that takeErrors hands over and
 * clears. A value whose formatter throws covers text that cannot be built.
 */
#include "framework/core/Console.h"

#include "tests/support/engine/EngineTest.h"

namespace {
/// A value whose text cannot be made.
struct Unprintable {};
} // namespace

template <>
struct fmt::formatter<Unprintable> : fmt::formatter<std::string_view> {
    auto format(const Unprintable&, fmt::format_context&) const -> fmt::format_context::iterator {
        throw std::runtime_error("no text");
    }
};

namespace Zumbrel {
namespace {

using testing::ElementsAre;

class ConsoleTest : public EngineTest {};

TEST_F(ConsoleTest, PrintsWhatItsLevelAllowsBehindThePrefix) {
    // Warn prints as 300, above the limit of 250, so warnings are dropped while errors still pass.
    Console::settings() = {.level = 250, .prefix = "{game} "};
    Console::warning("quiet");
    Console::error("{1} before {0}", Console::eLevel::Warn, "text");
    // Without arguments the message is not treated as a format, so its braces survive.
    Console::fatal("braces {0} of a plain message stay");
    EXPECT_FALSE(Console::assertThat(false));
    EXPECT_FALSE(Console::assertThat(false, "row {0}", 0));
    EXPECT_TRUE(Console::assertThat(true, "never"));

    EXPECT_FALSE(hasLogged("quiet"));
    EXPECT_THAT(takeErrors(), ElementsAre("{game} text before 300", "{game} braces {0} of a plain message stay",
                                          "{game} Assertion failed:", "{game} Assertion failed: row 0"));
}

TEST_F(ConsoleTest, OnlyTheMasterSwitchSilencesAnException) {
    const std::runtime_error failure("boom");
    Console::exception(failure);
    EXPECT_THAT(takeErrors(), ElementsAre("exception: boom", "boom"));

    // Off removes the console's own line, but the exception itself is still reported.
    Console::setLevel(Console::eLevel::Off);
    Console::assertThat(false);
    Console::exception(failure);
    EXPECT_THAT(takeErrors(), ElementsAre("boom"));

    Console::settings().active = false;
    Console::exception(failure);
    EXPECT_THAT(takeErrors(), ElementsAre());
}

TEST_F(ConsoleTest, ALineThatCannotBeMadeIsDroppedAndTheCallerGoesOn) {
    EXPECT_NO_THROW(Console::error("{0}", Unprintable{}));
    // The assertion must still return false when its message cannot be built, since callers branch
    // on the result.
    EXPECT_FALSE(Console::assertThat(false, "row {0}", Unprintable{}));
    EXPECT_THAT(takeErrors(), ElementsAre());
}

} // namespace
} // namespace Zumbrel
