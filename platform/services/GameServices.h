#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Platform {

struct Player {
    std::string id;
    std::string name;
    /// Where the photo of the local player can be fetched; empty without one.
    std::string imageUrl;
    /// The photo of a friend as the bytes of an image file; empty without one.
    std::string image;
};

struct SavedGameMetadata {
    std::string name;
    /// In ticks of 100 ns; 0 for a slot that was never written.
    std::int64_t playedTime = 0;
    std::string description;
};

/// The player's save slots at the game service.
class SavedGames {
public:
    enum class Source { CacheOrNetwork, NetworkOnly };
    enum class ConflictRule { LongestPlayedTime, MostRecentlySaved };
    using Opened = std::function<void(bool success, const SavedGameMetadata&)>;
    using Read = std::function<void(bool success, const std::string& bytes)>;

    virtual ~SavedGames() = default;

    /// A slot that does not exist yet opens as an empty one.
    virtual void open(const std::string& name, Source source, ConflictRule rule, Opened opened) = 0;
    virtual void read(const SavedGameMetadata& slot, Read done) = 0;
    /// Replaces the metadata and the bytes of an opened slot together.
    virtual void commit(const SavedGameMetadata& slot, std::string bytes, std::function<void(bool success)> done) = 0;
};

/// Sign-in, friends, leaderboards, achievements and saved games. Every callback must be given; it runs on the main
/// thread, possibly from inside the call.
class GameServices {
public:
    struct Configuration {
        bool hasSavedGames = false;
    };
    using Done = std::function<void(bool success)>;

    virtual ~GameServices() = default;

    virtual void initialize(Configuration configuration) = 0;
    virtual void setDebugLogEnabled(bool isEnabled) = 0;
    /// Makes this the service that answers the calls below.
    virtual void activate() = 0;

    virtual void authenticate(std::function<void(bool success, const std::string& error)> done) = 0;
    virtual bool isAuthenticated() const = 0;
    virtual Player localPlayer() const = 0;
    virtual void loadFriends(std::function<void(bool success, const std::vector<Player>&)> done) = 0;

    virtual void reportScore(std::int64_t score, const std::string& leaderboardId, Done done) = 0;
    virtual void reportProgress(const std::string& achievementId, double percent, Done done) = 0;
    /// An empty id shows the service's first leaderboard.
    virtual void showLeaderboard(const std::string& leaderboardId, std::function<void()> closed) = 0;
    virtual void showAchievements(std::function<void()> closed) = 0;

    virtual SavedGames& savedGames() = 0;
};

} // namespace Platform
