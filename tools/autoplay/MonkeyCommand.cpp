#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/data/user/User.h"
#include "game/field/GameFieldManager.h"
#include "game/play/PlayScene.h"
#include "game/ui/GameUIManager.h"
#include "tools/autoplay/Commands.h"
#include "tools/autoplay/Ledger.h"
#include "tools/autoplay/Network.h"
#include "tools/autoplay/Session.h"
#include "tools/autoplay/StagePlayer.h"
#include "tools/outside/OutsideServices.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>

namespace Glimmerstep::Autoplay {

namespace {

using Testing::Gate;
using Testing::OutsideServices;

/// The operations of the outside services that the monkey makes fail, stall or never answer. The analytics repair is
/// left out, as the analytics report themselves ready, and so is sharing, whose failure the game reports as an
/// exception.
constexpr std::array kGates{&OutsideServices::advertLoad, &OutsideServices::advertShow, &OutsideServices::storeStart,
                            &OutsideServices::purchase,   &OutsideServices::signIn,     &OutsideServices::friendList,
                            &OutsideServices::slotOpen,   &OutsideServices::slotRead,   &OutsideServices::slotCommit,
                            &OutsideServices::permission};

/// What the monkey keeps beside the game, from one boot to the next: the outside services that it makes fail, and its
/// accounts of what the player holds.
class Surroundings {
protected:
    explicit Surroundings(int seed) : m_random(seed) {}

    int below(int limit) { return m_random.range(0, limit); }

    Platform::Services::Parts makeParts(const Platform::DesktopOptions& options) {
        Platform::Services::Parts parts = Platform::makeDesktopParts(options);
        m_outside = std::make_unique<OutsideServices>();
        m_outside->watchCommit = [this] { return m_ledger.noteCloudWrite(); };
        troubleAtStart();
        m_outside->intercept(parts);
        m_network.intercept(parts);
        return parts;
    }

    void started() { m_ledger.watch(User::Instance().balances()); }

    Random m_random;
    /// New at each boot, so that nothing stalled in one run answers in the next.
    std::unique_ptr<OutsideServices> m_outside;
    Network m_network;
    Ledger m_ledger;

private:
    /// Some services fail, stall or never answer from the start, such as the store as it starts. The permission is
    /// left alone, as the game cannot start without it.
    void troubleAtStart() {
        for (const auto gate : kGates) {
            if (gate != &OutsideServices::permission)
                trouble((*m_outside).*gate, below(12));
        }
    }

protected:
    /// Leaves the gate alone from `dice` 3 on.
    static void trouble(Gate& gate, int dice) {
        switch (dice) {
        case 0: return gate.fail();
        case 1: return gate.stall();
        case 2: return gate.drop();
        default: return;
        }
    }
};

/// Does anything that a player or a device could, in any order and at any moment, while the outside services fail,
/// stall and recover.
class Monkey : private Surroundings, public Session {
public:
    explicit Monkey(int seed)
        : Surroundings(seed),
          Session(
              seed, "en_US", [this](const Platform::DesktopOptions& options) { return makeParts(options); },
              [this] { started(); }) {
        attachDisplay();
        // Every other run begins far into the game, with the means to buy things.
        if (seed % 2 == 0) {
            skipLessons();
            clearStages(m_random.range(1, 100));
            setGold(5'000'000);
        }
    }

    void run(int frames);

private:
    Vec2 anyPoint() { return {below(720), below(1280)}; }

    void act();
    void pressAnyButton();
    bool playIfOnBoard();
    void disturb();
    void troubleServices();
    void letServicesAnswer();
    void findLobby();

    std::uint64_t m_framesOfEarlierRuns = 0;
};

/// Whether a button's name says that it opens an advert, a purchase, the cloud or the game services' screens, or the
/// options or shops on the way there.
bool leadsToService(const Button* button) {
    constexpr std::array kWords{"Ads",         "Buy",          "Price", "Save",    "Load",   "Cloud",
                                "Leaderboard", "Achievements", "Shop",  "Options", "Ranking"};
    const std::string& name = button->object().name();
    return std::ranges::any_of(kWords, [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

void Monkey::pressAnyButton() {
    Scene* scene = GameSceneManager::Instance().currentScene();
    if (!scene)
        return;
    std::vector<Button*> buttons = scene->object().getAllInChildren<Button>();
    std::erase_if(buttons, [](const Button* button) { return !canPress(button->object()); });
    // Random presses seldom find the services, so a third of them look for a button that leads to one.
    if (below(3) == 0 && std::ranges::any_of(buttons, leadsToService))
        std::erase_if(buttons, std::not_fn(leadsToService));
    if (buttons.empty())
        return click(anyPoint());
    const Vec2 point = screenPointOf(buttons[below(int(buttons.size()))]->object());
    for (int presses = below(8) == 0 ? 3 : 1; presses > 0; --presses)
        click(point);
}

bool Monkey::playIfOnBoard() {
    const PlayScene* play = PlayScene::current();
    return play && play->fieldMgr().isIn(FieldStateMachine::eCase::Ready) && makeMove(*this);
}

void Monkey::disturb() {
    const auto span = std::chrono::minutes(below(3) == 0 ? below(3000) : below(5));
    switch (below(6)) {
    case 0: wallClock().advance(span); break;
    case 1: wallClock().advance(-span); break;
    case 2: runtime().step(float(below(5)), Runtime::Drawing::Off); break;
    case 3: runtime().requestQuit(); break;
    default: stayAway(span);
    }
}

/// Makes one operation of a service fail, stall or work again, or takes the network away or brings it back.
void Monkey::troubleServices() {
    const int which = below(int(kGates.size()) + 2);
    if (which == int(kGates.size())) {
        m_network.isUp = !m_network.isUp;
        return;
    }
    // A delivery that stalled would reach the game after the store had been told that the game never took it, so
    // a delivery only fails or is lost: the purchase stays with the store for the next start.
    if (which > int(kGates.size()))
        return below(2) == 0 ? m_outside->delivery.fail() : m_outside->delivery.drop();
    Gate& gate = (*m_outside).*kGates[which];
    if (const int dice = below(4); dice < 3)
        trouble(gate, dice);
    else
        gate.resume();
}

/// Answers what has stalled, and grants the permission that the game cannot start without. What fails goes on
/// failing, what was lost stays lost, and the network stays as it is.
void Monkey::letServicesAnswer() {
    for (const auto gate : kGates) {
        if (!((*m_outside).*gate).isFailing() || gate == &OutsideServices::permission)
            ((*m_outside).*gate).resume();
    }
}

void Monkey::act() {
    const int dice = below(200);
    if (dice < 130 && playIfOnBoard())
        runFor(1);
    else if (dice < 140 && PlayScene::current() && below(4) > 0)
        runFor(0.5f);
    else if (dice < 150)
        pressAnyButton();
    else if (dice < 170)
        click(anyPoint());
    else if (dice < 184)
        drag(anyPoint(), anyPoint(), 1 + below(8));
    else if (dice < 192)
        pressKey(Key::Back);
    else if (dice < 194)
        type("Aß'\"-9");
    else if (dice < 197)
        troubleServices();
    else
        disturb();
    stepFrames(below(40));
}

/// Backs out of wherever the run has ended, by the means that a player has.
void Monkey::findLobby() {
    constexpr int kMostTries = 300;
    constexpr std::array kWaysOn{"InterstitialCard/Close",
                                 "RewardedCard/Accept",
                                 "Cancel",
                                 "Accept",
                                 "Resume",
                                 "UIMessageWindow/Yes",
                                 "GiveUp",
                                 "Play/UIOptionWindow/Quit",
                                 "Skip",
                                 "Login/Start"};
    letServicesAnswer();
    const GameSceneManager& scenes = GameSceneManager::Instance();
    for (int tries = 0; tries < kMostTries; ++tries) {
        if (scenes.isCurrentScene(eScene::Lobby))
            return;
        const auto way =
            std::ranges::find_if(kWaysOn, [&](auto name) { return isShown(name) && canPress(object(name)); });
        if (way != kWaysOn.end())
            click(screenPointOf(object(*way)));
        else if (tries % 3 == 0)
            pressAnyButton();
        else
            pressKey(Key::Back);
        runFor(1);
    }
    throw std::runtime_error("The lobby cannot be reached");
}

void Monkey::run(int frames) {
    constexpr int kActsBetweenLobbyChecks = 1000;
    while (m_framesOfEarlierRuns + frameTime().frame() < std::uint64_t(frames)) {
        act();
        requireNoErrors();
        m_ledger.check();
        // Now and then, and not only at the end, the lobby must be reachable from wherever the run has got to.
        if (below(kActsBetweenLobbyChecks) == 0)
            findLobby();
        if (runtime().isQuitRequested()) {
            m_framesOfEarlierRuns += frameTime().frame();
            if (below(2) == 0)
                runtime().quit();
            restart(std::chrono::minutes(below(100)));
            attachDisplay();
        }
    }
    findLobby();
    requireNoErrors();
    m_ledger.check();
}

} // namespace

std::vector<Job> planMonkey(Arguments& arguments) {
    const int firstSeed = arguments.takeNumber("seed", 1);
    const int frames = arguments.takeNumber("frames", 50'000);
    std::vector<Job> jobs;
    for (int seed = firstSeed, end = firstSeed + arguments.takeNumber("runs", 1); seed < end; ++seed)
        jobs.push_back({fmt::format("monkey --seed {} --frames {}", seed, frames),
                        [=](std::string&) { Monkey(seed).run(frames); }});
    return jobs;
}

} // namespace Glimmerstep::Autoplay
