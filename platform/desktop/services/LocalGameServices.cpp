/*
 * Plays the part of an online game service with a single profile file. Each report loads the whole
 * profile, changes one entry and writes everything back, so no copy in memory can go stale.
 * Signing in is remembered only by the object, and leaderboards and achievements are drawn by the
 * screens in the slot, if there are any.
 */
#include "platform/desktop/services/LocalGameServices.h"

#include "platform/desktop/services/JsonFile.h"
#include "platform/services/ServiceScreens.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Platform {

LocalGameServices::LocalGameServices(const ServiceScreenSlot& slot, const std::filesystem::path& folder)
    : m_slot(slot), m_file(folder / "profile.json"), m_savedGames(folder) {}

void LocalGameServices::authenticate(std::function<void(bool, const std::string&)> done) {
    m_isAuthenticated = true;
    done(true, "");
}

Player LocalGameServices::localPlayer() const {
    return {.id = "local", .name = "Player"};
}

void LocalGameServices::loadFriends(std::function<void(bool, const std::vector<Player>&)> done) {
    // The friend list is empty either way; only the success flag depends on an earlier
    // authenticate().
    done(m_isAuthenticated, {});
}

void LocalGameServices::reportScore(std::int64_t score, const std::string& leaderboardId, Done done) {
    Profile profile = load();
    std::vector<std::int64_t>& scores = profile.leaderboards[leaderboardId];
    scores.push_back(score);
    std::ranges::sort(scores, std::greater{});
    // Taking the smaller count cuts a long list but never pads a short one with zeros. Adding 40
    // to 50 and 30 gives 50, 40, 30, and equal scores are all kept.
    scores.resize(std::min(scores.size(), kKeptScoreCount));
    done(save(profile));
}

void LocalGameServices::reportProgress(const std::string& achievementId, double percent, Done done) {
    Profile profile = load();
    double& reached = profile.achievements[achievementId];
    // Progress never falls and stops at 100: after 40, a report of 25 leaves 40 and one of 130
    // stores 100.
    reached = std::max(reached, std::min(percent, 100.0));
    done(save(profile));
}

void LocalGameServices::showLeaderboard(const std::string& leaderboardId, std::function<void()> closed) {
    // Without screens the callback still runs, so the caller is not left waiting.
    if (!m_slot.screens)
        return closed();
    auto boards = load().leaderboards;
    // An empty id picks the first board. An unknown id adds an empty list to this local copy, and
    // the file is untouched.
    const auto& scores = leaderboardId.empty() && !boards.empty() ? boards.begin()->second : boards[leaderboardId];
    m_slot.screens->showLeaderboard({localPlayer().name, scores}, std::move(closed));
}

void LocalGameServices::showAchievements(std::function<void()> closed) {
    if (!m_slot.screens)
        return closed();
    m_slot.screens->showAchievements(load().achievements, std::move(closed));
}

LocalGameServices::Profile LocalGameServices::load() const {
    const nlohmann::json record = readJsonObject(m_file);
    try {
        Profile profile;
        record.at("leaderboards").get_to(profile.leaderboards);
        record.at("achievements").get_to(profile.achievements);
        return profile;
    } catch (const nlohmann::json::exception&) {
        // A missing or mistyped table gives an empty profile, never a half-read one.
        return {};
    }
}

bool LocalGameServices::save(const Profile& profile) const {
    return writeJsonFile(m_file, {{"leaderboards", profile.leaderboards}, {"achievements", profile.achievements}});
}

} // namespace Platform
