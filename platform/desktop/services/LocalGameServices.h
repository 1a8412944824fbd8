/*
 * Declares a GameServices whose setup calls do nothing and whose saved games are a SlotFiles
 * member, handed out by reference and so alive only as long as the services. The profile is no
 * member: load returns one by value, and a changed copy has to be passed to save.
 */
#pragma once

#include "platform/desktop/services/SlotFiles.h"
#include "platform/services/GameServices.h"

#include <filesystem>
#include <map>

namespace Platform {

struct ServiceScreenSlot;

/// Game services with one local profile, kept in a folder. Signing in needs no account, and scores and achievements
/// count whether or not the player has signed in.
class LocalGameServices final : public GameServices {
public:
    static constexpr std::size_t kKeptScoreCount = 5;

    LocalGameServices(const ServiceScreenSlot& slot, const std::filesystem::path& folder);

    // The configuration is ignored, so savedGames() answers even when hasSavedGames is false.
    void initialize(Configuration) override {}
    void setDebugLogEnabled(bool) override {}
    void activate() override {}

    void authenticate(std::function<void(bool success, const std::string& error)> done) override;
    bool isAuthenticated() const override { return m_isAuthenticated; }
    Player localPlayer() const override;
    void loadFriends(std::function<void(bool success, const std::vector<Player>&)> done) override;

    void reportScore(std::int64_t score, const std::string& leaderboardId, Done done) override;
    void reportProgress(const std::string& achievementId, double percent, Done done) override;
    void showLeaderboard(const std::string& leaderboardId, std::function<void()> closed) override;
    void showAchievements(std::function<void()> closed) override;

    SavedGames& savedGames() override { return m_savedGames; }

private:
    struct Profile {
        std::map<std::string, std::vector<std::int64_t>> leaderboards;
        // Has the type of ServiceScreens::Achievements, so it fits that screen without conversion.
        std::map<std::string, double> achievements;
    };

    Profile load() const;
    bool save(const Profile& profile) const;

    // Held by reference, so it must outlive the services; screens plugged in after construction
    // are still seen.
    const ServiceScreenSlot& m_slot;
    std::filesystem::path m_file;
    SlotFiles m_savedGames;
    bool m_isAuthenticated = false;
};

} // namespace Platform
