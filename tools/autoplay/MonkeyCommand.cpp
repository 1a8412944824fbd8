#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/data/user/User.h"
#include "game/field/GameFieldManager.h"
#include "game/play/PlayScene.h"
#include "game/ui/GameUIManager.h"
#include "tools/autoplay/Commands.h"
#include "tools/autoplay/Session.h"
#include "tools/autoplay/StagePlayer.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace Glimmerstep::Autoplay {

namespace {

/// Does anything that a player or a device could, in any order and at any moment.
class Monkey : public Session {
public:
    explicit Monkey(int seed) : Session(seed), m_random(seed) {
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
    int below(int limit) { return m_random.range(0, limit); }
    Vec2 anyPoint() { return {below(720), below(1280)}; }

    void act();
    void pressAnyButton();
    bool playIfOnBoard();
    void disturb();
    void checkBalances() const;
    void findLobby();

    Random m_random;
    double m_secondsOfEarlierRuns = 0;
};

void Monkey::pressAnyButton() {
    Scene* scene = GameSceneManager::Instance().currentScene();
    if (!scene)
        return;
    std::vector<Button*> buttons = scene->object().getAllInChildren<Button>();
    std::erase_if(buttons, [](const Button* button) { return !canPress(button->object()); });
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
    else if (dice < 194)
        pressKey(Key::Back);
    else if (dice < 197)
        type("Aß'\"-9");
    else
        disturb();
    stepFrames(below(40));
}

void Monkey::checkBalances() const {
    const UserUserData& wallet = User::Instance().userUserData();
    if (wallet.Gold() < 0 || wallet.Heart() < 0 || wallet.Star() < 0)
        throw std::runtime_error("A balance is negative");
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
    while (m_secondsOfEarlierRuns + frameTime().elapsed() < frames * double(kFrameSeconds)) {
        act();
        requireNoErrors();
        checkBalances();
        if (runtime().isQuitRequested()) {
            m_secondsOfEarlierRuns += frameTime().elapsed();
            if (below(2) == 0)
                runtime().quit();
            restart(std::chrono::minutes(below(100)));
            attachDisplay();
        }
    }
    findLobby();
    requireNoErrors();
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
