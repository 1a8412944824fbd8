/*
 * Keeps all values in memory and gathers changes until a flush hands them to the storage as one
 * set. Reads use only the values, so both maps must be changed together.
 */
#include "platform/Preferences.h"

#include <charconv>
#include <exception>

namespace Platform {

Preferences::Preferences(std::unique_ptr<Storage> storage)
    : m_storage(std::move(storage)), m_values(m_storage->load()) {}

Preferences::~Preferences() {
    // The closing flush must not call a watcher whose owner may be gone.
    m_watcher = {};
    flush();
}

bool Preferences::hasKey(std::string_view key) const {
    return m_values.contains(key);
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const auto found = m_values.find(key);
    return found != m_values.end() ? found->second : std::string(fallback);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const std::string text = getString(key);
    const char* const end = text.data() + text.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A missing key, "12abc" and a number too large for int all end in the fallback.
    return error == std::errc() && stop == end ? value : fallback;
}

void Preferences::setString(std::string_view key, std::string value) {
    m_unflushed[std::string(key)] = value;
    m_values[std::string(key)] = std::move(value);
}

void Preferences::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void Preferences::deleteKey(std::string_view key) {
    m_unflushed[std::string(key)] = std::nullopt;
    m_values.erase(std::string(key));
}

void Preferences::deleteAll() {
    for (const auto& [key, value] : m_values)
        m_unflushed[key] = std::nullopt;
    m_values.clear();
}

bool Preferences::flush() {
    m_isFlushWanted = false;
    // Changes are cleared only once stored, so a failed flush leaves them for the next. Without a
    // storage they count as stored.
    const bool isStored = !m_storage || m_unflushed.empty() || m_storage->store(m_unflushed);
    if (isStored)
        m_unflushed.clear();
    if (m_watcher)
        m_watcher(isStored);
    return isStored;
}

void Preferences::flushSoon() {
    if (m_batchDepth > 0)
        m_isFlushWanted = true;
    else
        flush();
}

Preferences::Batch::~Batch() {
    // The depth must drop before any other test, or an inner batch would leave it too high.
    if (--m_preferences.m_batchDepth == 0 && m_preferences.m_isFlushWanted && std::uncaught_exceptions() == 0)
        m_preferences.flush();
}

} // namespace Platform
