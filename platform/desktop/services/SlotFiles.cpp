#include "platform/desktop/services/SlotFiles.h"

#include "platform/Files.h"
#include "platform/desktop/services/JsonFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace Platform {

namespace {

struct Slot {
    std::int64_t playedTime = 0;
    std::string description;
    std::string bytes;
};

bool isSlotName(const std::string& name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

/// Nothing when the file is damaged or cannot be read; an empty slot when there is no file.
std::optional<Slot> load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !error)
        return Slot{};

    const std::string text = readFile(file).value_or("");
    const std::size_t lineEnd = text.find('\n');
    try {
        const auto header = nlohmann::json::parse(text.substr(0, lineEnd));
        Slot slot{header.at("playedTime"), header.at("description"), text.substr(lineEnd + 1)};
        if (slot.bytes.size() == header.at("size"))
            return slot;
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace

void SlotFiles::open(const std::string& name, Source, ConflictRule, Opened opened) {
    if (!isSlotName(name))
        return opened(false, {});
    const Slot slot = load(fileOf(name)).value_or(Slot{});
    opened(true, {name, slot.playedTime, slot.description});
}

void SlotFiles::read(const SavedGameMetadata& slot, Read done) {
    const auto stored = isSlotName(slot.name) ? load(fileOf(slot.name)) : std::nullopt;
    done(stored.has_value(), stored ? stored->bytes : "");
}

void SlotFiles::commit(const SavedGameMetadata& slot, std::string bytes, std::function<void(bool)> done) {
    const std::string header =
        toJsonLine({{"playedTime", slot.playedTime}, {"description", slot.description}, {"size", bytes.size()}});
    done(isSlotName(slot.name) && !writeFileAtomically(fileOf(slot.name), header + bytes));
}

} // namespace Platform
