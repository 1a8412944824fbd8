#pragma once

#include "platform/services/GameServices.h"

#include <filesystem>

namespace Platform {

/// Saved games as one file per slot: a line of metadata, then the bytes. With one device there is never a conflict.
/// A damaged slot opens like any that was written, so that the player hears that it cannot be read, and can be
/// written again.
class SlotFiles final : public SavedGames {
public:
    explicit SlotFiles(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    void open(const std::string& name, Source source, ConflictRule rule, Opened opened) override;
    void read(const SavedGameMetadata& slot, Read done) override;
    void commit(const SavedGameMetadata& slot, std::string bytes, std::function<void(bool success)> done) override;

private:
    std::filesystem::path fileOf(const std::string& name) const { return m_folder / (name + ".slot"); }

    std::filesystem::path m_folder;
};

} // namespace Platform
