/*
 * Runs a shell command on the given input and returns what it wrote to standard output, by way of
 * two files in a temporary folder.
 */
#include "tests/support/platform/RunCommand.h"

#include "platform/Files.h"
#include "tests/support/platform/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace Testing {

std::string runCommand(const std::string& command, std::string_view input) {
    const TempFolder folder;
    EXPECT_FALSE(Platform::writeFileAtomically(folder / "in", input));
    // The parentheses make the redirections cover the whole command: with "a; b", the output of
    // both is kept.
    const std::string line = fmt::format("({0}) <'{1}/in' >'{1}/out'", command, folder.path().string());
    EXPECT_EQ(std::system(line.c_str()), 0) << command;
    return Platform::readFile(folder / "out").value_or("");
}

} // namespace Testing
