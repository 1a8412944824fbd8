/*
 * Hands three command-line folders to packContent and turns a thrown std::exception into a message
 * on stderr and a failing exit status.
 */
#include "tools/pack/Steps.h"

#include <fmt/format.h>

#include <cstdlib>

int main(int argc, char** argv) {
    using std::filesystem::absolute;
    // argv[0] counts too, so three folders give 4.
    if (argc != 4) {
        fmt::print(stderr, "usage: glimmerstep-pack CONTENT_FOLDER RESOURCE_FOLDER CACHE_FOLDER\n"
                           "Anything else in the resource folder is deleted.\n");
        return EXIT_FAILURE;
    }
    try {
        Glimmerstep::Pack::packContent(absolute(argv[1]), absolute(argv[2]), absolute(argv[3]));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "glimmerstep-pack: error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
