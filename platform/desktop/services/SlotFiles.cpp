/*
 * Stores each saved game as a JSON header line followed by raw bytes, and checks the two against
 * each other when loading. Both open and read go through load, so each call sees the file as it is
 * now; nothing is cached between them. Names are checked before they become paths.
 */
#include "platform/desktop/services/SlotFiles.h"

#include "platform/Files.h"
#include "platform/desktop/services/JsonFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <ctime>
#include <optional>

namespace Platform {

namespace {

struct Slot {
    std::int64_t playedTime = 0;
    std::string description;
    std::string bytes;
    bool isDamaged = false;
};

bool isSlotName(const std::string& name) {
    // Without slashes and dots, a name cannot lead out of the folder.
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

/// The local time at which the file was last written, in the ticks of a played time.
std::int64_t ticksOfLastWrite(const std::filesystem::path& file) {
    using namespace std::chrono;
    std::error_code error;
    const auto written = std::filesystem::last_write_time(file, error);
    const std::time_t time = system_clock::to_time_t(error ? system_clock::now() : file_clock::to_sys(written));
    std::tm local{};
    localtime_r(&time, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    const local_days day(year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday);
    const auto sinceFirstDay =
        day - local_days(year(1) / 1 / 1) + hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec);
    // A tick is 100 ns, so one second after the start of year 1 is 10,000,000.
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    return duration_cast<seconds>(sinceFirstDay).count() * kTicksPerSecond;
}

/// An empty slot when there is no file. A damaged file, one cut short for instance, is a slot that was written and
/// cannot be read; its time is the header's, or else the file's.
Slot load(const std::filesystem::path& file) {
    std::error_code error;
    // If the check itself fails, loading goes on, so an unreachable file does not pass for a new
    // slot.
    if (!std::filesystem::exists(file, error) && !error)
        return Slot{};

    const std::string text = readFile(file).value_or("");
    const std::size_t lineEnd = text.find('\n');
    // Damaged until proven whole: an exception below leaves the flag set and keeps the fields read
    // so far.
    Slot slot{.playedTime = ticksOfLastWrite(file), .isDamaged = true};
    try {
        const auto header = nlohmann::json::parse(text.substr(0, lineEnd));
        slot.playedTime = header.at("playedTime");
        slot.description = header.at("description");
        slot.bytes = text.substr(lineEnd + 1);
        // A header that promises 5 bytes with only 3 behind it marks a file cut short.
        slot.isDamaged = lineEnd == std::string::npos || slot.bytes.size() != header.at("size");
    } catch (const nlohmann::json::exception&) {
    }
    if (slot.isDamaged)
        slot.bytes.clear();
    return slot;
}

} // namespace

void SlotFiles::open(const std::string& name, Source, ConflictRule, Opened opened) {
    if (!isSlotName(name))
        return opened(false, {});
    const Slot slot = load(fileOf(name));
    opened(true, {name, slot.playedTime, slot.description});
}

void SlotFiles::read(const SavedGameMetadata& slot, Read done) {
    // Only the name of the given metadata is used; an invalid one fails without touching a file.
    const std::optional<Slot> stored = isSlotName(slot.name) ? std::optional(load(fileOf(slot.name))) : std::nullopt;
    const bool isRead = stored && !stored->isDamaged;
    done(isRead, isRead ? stored->bytes : "");
}

void SlotFiles::commit(const SavedGameMetadata& slot, std::string bytes, std::function<void(bool)> done) {
    // The size lets load notice missing bytes. The bytes may hold newlines, as load splits at the
    // first one only.
    const std::string header =
        toJsonLine({{"playedTime", slot.playedTime}, {"description", slot.description}, {"size", bytes.size()}});
    done(isSlotName(slot.name) && !writeFileAtomically(fileOf(slot.name), header + bytes));
}

} // namespace Platform
