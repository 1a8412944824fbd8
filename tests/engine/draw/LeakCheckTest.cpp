#include "engine/core/Sanitizers.h"

#include <gtest/gtest.h>

#ifdef GLIMMERSTEP_ADDRESS_SANITIZER
#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>
#endif

namespace Engine {
namespace {

#ifdef GLIMMERSTEP_ADDRESS_SANITIZER
/// How the process that runs the leak check ends. A leak check that dies exits with 1.
enum End : int { Checked = 0, LeaksFound = 2, NotLoaded = 3, NotPlaced = 4 };

constexpr std::uintptr_t kPage = 4096;
/// Where the sanitizer's runtime looks for the header of an old C library.
constexpr std::uintptr_t kPastPage = 16;
constexpr int kMostTaken = 100'000;

std::uintptr_t addressOf(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block);
}

/// Takes blocks of that size until the next one that malloc gives starts `kPastPage` bytes past a page. They stay
/// reachable through `taken`.
void placeNextBlock(std::size_t size, std::vector<void*>& taken) {
    taken.push_back(std::malloc(size));
    for (int count = 0; count < kMostTaken; ++count) {
        taken.push_back(std::malloc(size));
        const std::uintptr_t stride = addressOf(taken.back()) - addressOf(taken[taken.size() - 2]);
        if ((addressOf(taken.back()) + stride) % kPage == kPastPage)
            return;
    }
}

/// Loads the module and lets the main thread's block for its variable start where the runtime misreads it, then checks
/// for leaks as the program's exit would.
End checkAfterPlacingTheBlock() {
    void* module = dlopen(GLIMMERSTEP_THREAD_LOCAL_MODULE, RTLD_NOW);
    if (!module) {
        std::fprintf(stderr, "%s\n", dlerror());
        return NotLoaded;
    }
    const auto sizeOf = reinterpret_cast<std::size_t (*)()>(dlsym(module, "threadLocalSize"));
    const auto slotsOf = reinterpret_cast<void* (*)()>(dlsym(module, "threadLocalSlots"));
    std::vector<void*> taken;
    taken.reserve(kMostTaken + 1);
    placeNextBlock(sizeOf(), taken);
    if (addressOf(slotsOf()) % kPage != kPastPage)
        return NotPlaced;
    return __lsan_do_recoverable_leak_check() == 0 ? Checked : LeaksFound;
}
#endif

TEST(LeakCheckTest, ReadsTheThreadLocalsOfALibraryLoadedLaterWhereverTheyLie) {
#ifdef GLIMMERSTEP_ADDRESS_SANITIZER
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(checkAfterPlacingTheBlock());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), NotLoaded) << "The module cannot be loaded";
    EXPECT_NE(WEXITSTATUS(status), NotPlaced) << "The module's block did not start where it was meant to";
    EXPECT_EQ(WEXITSTATUS(status), Checked);
#else
    GTEST_SKIP() << "Only the sanitizer build checks for leaks";
#endif
}

} // namespace
} // namespace Engine
