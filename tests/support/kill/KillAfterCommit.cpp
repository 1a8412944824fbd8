// Loaded with LD_PRELOAD into a program that saves with SQLite, it counts the transactions that the program commits.
// With KILL_AFTER_COMMIT=N it ends the program with SIGKILL as soon as the N-th commit has returned, as a power cut
// would; with KILL_AFTER_COMMIT_FILE, the number is read from that file at each commit, so that a person trying the
// game can choose the moment as they play. With COMMIT_COUNT_FILE set, that file holds the count so far.
#include <dlfcn.h>
#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long numberFrom(const char* variable) {
    const char* text = std::getenv(variable);
    return text ? std::strtol(text, nullptr, 10) : 0;
}

long numberIn(const char* fileVariable) {
    const char* file = std::getenv(fileVariable);
    long number = 0;
    if (std::FILE* in = file ? std::fopen(file, "r") : nullptr) {
        if (std::fscanf(in, "%ld", &number) != 1)
            number = 0;
        std::fclose(in);
    }
    return number;
}

void writeCount(long commits) {
    const char* file = std::getenv("COMMIT_COUNT_FILE");
    if (!file)
        return;
    if (std::FILE* out = std::fopen(file, "w")) {
        std::fprintf(out, "%ld\n", commits);
        std::fclose(out);
    }
}

} // namespace

extern "C" int sqlite3_step(sqlite3_stmt* statement) {
    using Step = int (*)(sqlite3_stmt*);
    static const auto real = reinterpret_cast<Step>(dlsym(RTLD_NEXT, "sqlite3_step"));
    static const long killAfter = numberFrom("KILL_AFTER_COMMIT");
    static long commits = 0;

    const int result = real(statement);
    const char* sql = sqlite3_sql(statement);
    if (result == SQLITE_DONE && sql && std::strcmp(sql, "COMMIT") == 0) {
        writeCount(++commits);
        if (commits == killAfter || commits == numberIn("KILL_AFTER_COMMIT_FILE"))
            std::raise(SIGKILL);
    }
    return result;
}
