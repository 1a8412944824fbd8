#pragma once

#include "engine/scene/Object.h"
#include "game/foundation/Glimmerstep.h"
#include "platform/services/ServiceScreens.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Glimmerstep {

enum class eServiceString;

/// One screen of an outside service. It covers the game, takes every press and answers once. Each has the button
/// "Close"; those that can be agreed to also have "Accept".
class ServiceCard : public Component {
public:
    using Answer = std::function<void(bool isAccepted)>;

    static void buildInterstitial(Object& root, Answer answer);
    static void buildRewarded(Object& root, float seconds, Action watched, Answer answer);
    static void buildPurchase(Object& root, const Platform::Product& product, Answer answer);
    static void buildLeaderboard(Object& root, const Platform::ServiceScreens::Leaderboard& leaderboard, Answer answer);
    static void buildAchievements(Object& root, const Platform::ServiceScreens::Achievements& progress, Answer answer);

    explicit ServiceCard(Answer answer) : m_answer(std::move(answer)) {}

    void accept() { close(true); }
    void dismiss() { close(false); }

    void onCreate() override;

private:
    /// Makes `root` a card with a footnote that says what stands behind it.
    static ServiceCard& addFrame(Object& root, eServiceString title, Vec2 size, eServiceString note, Answer answer);
    void close(bool isAccepted);

    Answer m_answer;
    Ref<Object> m_panel;
};

/// The wait of a rewarded advert. It runs in real time while the app is in front.
class RewardCountdown : public Component {
public:
    struct View {
        Ref<Image> gauge;
        Ref<Text> secondsLeft;
        Ref<Text> hint;
        Ref<Button> claim;
    };

    RewardCountdown(float seconds, View view, Action watched);

    void onCreate() override { show(); }
    void onFrame() override;

private:
    void show();

    float m_seconds;
    float m_elapsed = 0;
    View m_view;
    Action m_watched;
};

/// The house advert that fills the banner's strip.
void buildHouseBanner(Object& root);

} // namespace Glimmerstep
