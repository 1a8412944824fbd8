/*
 * Ties the targets to libFuzzer, which calls the extern "C" functions here by their names.
 * Start-up picks one target by the first argument, boots it and fills the corpus with its seeds;
 * from then on libFuzzer alternates between mutating an input and running it on that target. An
 * exception from a run is not caught here, so it ends the process and counts as a crash.
 */
#include "engine/core/Random.h"
#include "platform/Files.h"
#include "tools/fuzz/Target.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using namespace Glimmerstep::Fuzz;

/// libFuzzer leaves the options that begin with two dashes to us.
struct Choice {
    std::string_view option;
    std::unique_ptr<Target> (*make)();
};

constexpr std::array kChoices{Choice{"--table", makeTableTarget},    Choice{"--stage", makeStageTarget},
                              Choice{"--board", makeBoardTarget},    Choice{"--record", makeRecordTarget},
                              Choice{"--cloud", makeCloudTarget},    Choice{"--reply", makeReplyTarget},
                              Choice{"--store", makeStorePageTarget}};

// Its own destructor would run after those of the statics that the game makes later. Exit handlers
// run in reverse order, so the one registered once the target is made empties this before those
// statics go.
std::unique_ptr<Target> target;

void writeSeeds(const std::filesystem::path& corpus) {
    int number = 0;
    for (const std::string& seed : target->seeds())
        if (const auto error = Platform::writeFileAtomically(corpus / fmt::format("seed-{}", ++number), seed))
            throw std::system_error(error, corpus);
}

/// Puts another number in the place of one. Changing bytes at random nearly always breaks the syntax instead.
void replaceNumber(std::string& text, Engine::Random& random) {
    constexpr std::array kEdges{"-1",          "2147483647", "-2147483648", "2147483648",
                                "99999999999", "1e38",       "9999",        "99999999999999999999999999"};
    constexpr const char* kDigits = "0123456789";
    // The search may begin inside a number, and then only its tail is replaced: from the third
    // digit of "1000", a 7 gives "107".
    const std::size_t begin = text.find_first_of(kDigits, random.range(0, int(text.size()) + 1));
    if (begin == std::string::npos)
        return;
    const int kind = random.range(0, 4);
    const std::string number =
        kind == 0 ? kEdges[random.range(0, int(kEdges.size()))] : std::to_string(random.range(0, kind == 1 ? 10 : 210));
    // For a number that ends the text the length comes out huge, and replace cuts it off at the
    // end.
    text.replace(begin, text.find_first_not_of(kDigits, begin) - begin, number);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // With fewer than two arguments the empty string is looked up, which matches no option and
    // leads to the usage text. Past this check the second argument is sure to exist.
    const auto* choice = std::ranges::find(kChoices, *argc > 2 ? (*argv)[1] : "", &Choice::option);
    if (choice == kChoices.end()) {
        fmt::print(stderr, "usage: glimmerstep-fuzz TARGET CORPUS_FOLDER|INPUT_FILE [libFuzzer's options]\ntargets:");
        for (const Choice& known : kChoices)
            fmt::print(stderr, " {}", known.option);
        fmt::print(stderr, "\n");
        std::exit(2);
    }
    target = choice->make();
    // The run must end before the statics that it has made since the program began.
    std::atexit([] { target.reset(); });
    // A regular file is a single input to run again, so no seeds are written.
    if (const std::filesystem::path corpus = (*argv)[2]; !is_regular_file(corpus))
        writeSeeds(corpus);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    Engine::Random random(seed);
    const std::string before(data, data + size);
    std::string text = before;
    replaceNumber(text, random);
    // One time in three, and whenever the new text is too long or no different, libFuzzer's own
    // mutation is used. It still finds the original bytes, because only a copy was changed.
    if (random.range(0, 3) == 0 || text.size() > maxSize || text == before)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(text, data);
    return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->run({reinterpret_cast<const char*>(data), size});
    return 0;
}

/// fontconfig loses a few bytes, once, while it reads its own configuration.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}
