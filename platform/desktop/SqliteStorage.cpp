#include "platform/desktop/SqliteStorage.h"

#include "platform/StartupError.h"
#include "platform/desktop/FileDescriptor.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace Platform {

namespace fs = std::filesystem;

namespace {

class SqliteError : public std::runtime_error {
public:
    explicit SqliteError(sqlite3* database)
        : std::runtime_error(describe(database)), m_code(sqlite3_errcode(database)) {}

    /// Whether SQLite found the file itself damaged. Any other trouble, such as a file that this account may not
    /// open, a lock or a full disk, lies outside it, and the file may well be sound.
    bool isDamage() const { return m_code == SQLITE_CORRUPT || m_code == SQLITE_NOTADB; }

private:
    static std::string describe(sqlite3* database) {
        const int reason = sqlite3_system_errno(database);
        return reason != 0 ? fmt::format("{} ({})", sqlite3_errmsg(database), std::strerror(reason))
                           : sqlite3_errmsg(database);
    }

    int m_code;
};

class Statement {
public:
    Statement(sqlite3* database, const char* sql, std::initializer_list<std::string_view> parameters = {})
        : m_database(database) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK)
            throw SqliteError(database);
        m_statement.reset(statement);

        int index = 0;
        for (const std::string_view text : parameters) {
            if (sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8))
                throw SqliteError(database);
        }
    }

    /// Runs up to the next row; false when there is none.
    bool step() {
        const int result = sqlite3_step(m_statement.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE)
            throw SqliteError(m_database);
        return result == SQLITE_ROW;
    }

    std::string text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_statement.get(), column));
        return {bytes, bytes + sqlite3_column_bytes(m_statement.get(), column)};
    }

private:
    sqlite3* m_database;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> m_statement{nullptr, sqlite3_finalize};
};

/// The kernel lets go of the lock when the process ends, however it ends.
FileDescriptor lockAgainstOtherCopies(const fs::path& file) {
    const fs::path lockFile = fs::path(file).replace_extension("lock");
    FileDescriptor lock(::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (lock.isOpen() && ::flock(lock.get(), LOCK_EX | LOCK_NB) == 0)
        return lock;

    const int reason = errno;
    const std::string folder = file.parent_path();
    if (reason == EWOULDBLOCK)
        throw StartupError(fmt::format("The game is already running: another copy is using {}.", folder));
    // A lock file that is there and will not open (another account's) is at fault, and not the folder.
    if (lock.isOpen() || fs::exists(lockFile))
        throw StartupError(fmt::format("The game cannot open {}: {}.", lockFile.string(), std::strerror(reason)));
    throw StartupError(fmt::format("The game cannot save in {}: {}.", folder, std::strerror(reason)));
}

/// Renames the database and its journals to a name that nothing has yet, and returns that name.
fs::path moveAside(const fs::path& file) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(file.string() + suffix))
            fs::rename(file.string() + suffix, aside.string() + suffix);
    }
    return aside;
}

/// The file that keeps the database from opening: a journal beside it that this account may not read and write (one
/// that another account left there), or else the database itself.
fs::path fileAtFault(const fs::path& file) {
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path journal = file.string() + suffix;
        if (fs::exists(journal) && ::access(journal.c_str(), R_OK | W_OK) != 0)
            return journal;
    }
    return file;
}

class SqliteStorage final : public Preferences::Storage {
public:
    SqliteStorage(fs::path file, std::function<void(const std::string&)> reportProblem)
        : m_file(std::move(file)), m_reportProblem(std::move(reportProblem)), m_lock(lockAgainstOtherCopies(m_file)) {}

    Preferences::Values load() override {
        try {
            return readOrBeginAnew();
        } catch (const std::runtime_error& error) {
            throw StartupError(fmt::format("The game cannot open {}: {}.", fileAtFault(m_file).string(), error.what()));
        }
    }

    std::string location() const override { return m_file.string(); }
    std::vector<std::string> setAside() const override { return m_setAside; }

    bool store(const Preferences::Changes& changes) override {
        try {
            write(changes);
            return true;
        } catch (const SqliteError& error) {
            sqlite3_exec(m_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            m_reportProblem(fmt::format("Could not save to {}: {}.", m_file.string(), error.what()));
            return false;
        }
    }

private:
    Preferences::Values readOrBeginAnew() {
        try {
            return read();
        } catch (const SqliteError& error) {
            if (!error.isDamage())
                throw;
            // Closing would otherwise fold the journal into the damaged file and delete it.
            sqlite3_db_config(m_database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            m_database.reset();
            m_setAside.push_back(moveAside(m_file).string());
            m_reportProblem(fmt::format("Could not read {} ({}); it is kept as {}.", m_file.string(), error.what(),
                                        m_setAside.back()));
            return read();
        }
    }

    Preferences::Values read() {
        open();
        Preferences::Values values;
        for (Statement rows(m_database.get(), "SELECT key, value FROM preferences"); rows.step();)
            values.emplace(rows.text(0), rows.text(1));
        return values;
    }

    void open() {
        sqlite3* database = nullptr;
        const int result = sqlite3_open(m_file.c_str(), &database);
        m_database.reset(database);
        if (result != SQLITE_OK)
            throw SqliteError(database);
        if (sqlite3_db_readonly(database, "main"))
            throw std::runtime_error("the file is read-only");
        execute("PRAGMA journal_mode = WAL");
        execute("PRAGMA synchronous = NORMAL");
        execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    }

    void write(const Preferences::Changes& changes) {
        execute("BEGIN IMMEDIATE");
        for (const auto& [key, value] : changes) {
            if (value)
                execute("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)", {key, *value});
            else
                execute("DELETE FROM preferences WHERE key = ?", {key});
        }
        execute("COMMIT");
    }

    void execute(const char* sql, std::initializer_list<std::string_view> parameters = {}) {
        for (Statement statement(m_database.get(), sql, parameters); statement.step();) {
        }
    }

    fs::path m_file;
    std::function<void(const std::string&)> m_reportProblem;
    FileDescriptor m_lock;
    std::vector<std::string> m_setAside;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> m_database{nullptr, sqlite3_close};
};

} // namespace

std::unique_ptr<Preferences::Storage> openSqliteStorage(const fs::path& file,
                                                        std::function<void(const std::string&)> reportProblem) {
    return std::make_unique<SqliteStorage>(file, std::move(reportProblem));
}

} // namespace Platform
