#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Texts by key that outlast the run. A change can be read back at once and is on disk after the next flush.
class Preferences {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    /// New values by key; a key without a value is deleted.
    using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

    /// Where the preferences are kept between runs.
    class Storage {
    public:
        virtual ~Storage() = default;
        virtual Values load() = 0;
        /// Stores all of the changes, or reports why not, stores none and returns false.
        virtual bool store(const Changes& changes) = 0;
        /// Where the values are kept, as a person would look for them.
        virtual std::string location() const { return {}; }
        /// Where `load` put earlier values that could not be read before it began anew.
        virtual std::vector<std::string> setAside() const { return {}; }
    };

    /// Holds `flushSoon` back while it lives: the end of the outermost batch stores every change made meanwhile in one
    /// transaction, so that what one action changes is stored whole or not at all. A batch that ends by an exception
    /// leaves its changes for the next flush.
    class Batch {
    public:
        explicit Batch(Preferences& preferences) : m_preferences(preferences) { ++m_preferences.m_batchDepth; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        Preferences& m_preferences;
    };

    /// Preferences that are forgotten when the run ends.
    Preferences() = default;
    explicit Preferences(std::unique_ptr<Storage> storage);
    /// Flushes.
    ~Preferences();

    bool hasKey(std::string_view key) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    /// The fallback also stands in for a value that is not a number.
    int getInt(std::string_view key, int fallback = 0) const;

    /// Where the preferences are kept between runs; empty when they are forgotten.
    std::string location() const { return m_storage ? m_storage->location() : std::string(); }
    /// Where earlier preferences that could not be read were put when these were opened; empty when none were.
    std::vector<std::string> setAside() const { return m_storage ? m_storage->setAside() : std::vector<std::string>(); }

    void setString(std::string_view key, std::string value);
    void setInt(std::string_view key, int value);
    void deleteKey(std::string_view key);
    void deleteAll();

    /// Stores every change since the last flush that succeeded, as one transaction. After a failure the earlier data
    /// is intact and the next flush tries again.
    bool flush();
    /// Flushes now, or at the end of the outermost batch when one is open.
    void flushSoon();
    /// Is told whether each flush stored its changes; only one watcher is kept.
    void watchFlushes(std::function<void(bool isStored)> watcher) { m_watcher = std::move(watcher); }

private:
    std::unique_ptr<Storage> m_storage;
    Values m_values;
    Changes m_unflushed;
    std::function<void(bool)> m_watcher;
    int m_batchDepth = 0;
    bool m_isFlushWanted = false;
};

} // namespace Platform
