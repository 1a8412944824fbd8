/*
 * Plans one job for each leg of a tour through the game, and each job builds its own `Tour`, walks
 * its leg and then calls `finish`. Every picture goes through `shoot`, which lets the game run for
 * a while, saves the screen and notes the texts that overflow. Overflows are only gathered on the
 * way, so a leg takes all its pictures before it fails for them. Legs share no state and set up
 * the progress they need themselves, mostly with `becomeVeteran`.
 */
#include "engine/scene/World.h"
#include "engine/text/Text.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/data/user/User.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/lobby/UILobby.h"
#include "game/play/hud/UIPlayScene.h"
#include "game/play/toasts/PlayToasts.h"
#include "game/services/ads/GameAdsManager.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/UIMessages.h"
#include "game/ui/stage/UIStageWinodwBoost.h"
#include "game/ui/stage/eStageString.h"
#include "game/ui/tutorial/TutorialManager.h"
#include "tools/autoplay/Commands.h"
#include "tools/autoplay/Session.h"
#include "tools/autoplay/StagePlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>

namespace Glimmerstep::Autoplay {

namespace {

/// Walks through the game and photographs it, noting every text that does not fit its box.
class Tour : public Session {
public:
    Tour(std::filesystem::path folder, std::string locale)
        : Session(1, std::move(locale)), m_folder(std::move(folder)) {
        attachDisplay();
    }

    void start();
    void lobby();
    void lobbyWindows();
    void worldMap();
    void stages();
    void lessons();

    // Errors of the game come first. The overflows then go into one message, so a single run shows
    // them all.
    void finish() const {
        requireNoErrors();
        if (!m_overflows.empty())
            throw std::runtime_error("These texts overflow:" + m_overflows);
    }

private:
    void shoot(std::string_view name, float afterSeconds = 0.6f);
    /// Opens a window with that button, photographs it and closes it.
    void visit(std::string_view button, std::string_view name);
    void dismiss();
    void toasts();
    static void becomeVeteran();

    std::filesystem::path m_folder;
    // One line for each text in each picture, so a text that overflows in two pictures is listed
    // twice.
    std::string m_overflows;
};

// The wait comes before the picture, so `afterSeconds` decides which moment of an opening window
// or a passing toast is caught.
void Tour::shoot(std::string_view name, float afterSeconds) {
    runFor(afterSeconds);
    saveScreenshot(m_folder / fmt::format("{}.png", name));
    for (const Text* text : GameSceneManager::Instance().currentScene()->object().getAllInChildren<Text>()) {
        if (text->overflows())
            m_overflows += fmt::format("\n  {}: {}", name, text->object().path());
    }
}

// The pause gives the window time to close before the next button is pressed.
void Tour::dismiss() {
    pressKey(Key::Back);
    runFor(0.6f);
}

void Tour::visit(std::string_view button, std::string_view name) {
    press(button);
    shoot(name);
    dismiss();
}

void Tour::becomeVeteran() {
    skipLessons();
    // With 24 stages cleared, `worldMap` can go on to press Stage25.
    clearStages(24, 2);
    setGold(12'845);
    setHearts(3);
}

// The one leg that goes through login and intro by hand. It leaves out `becomeVeteran`, which
// would skip the lessons photographed here.
void Tour::start() {
    shoot("login");
    press("Start");
    waitForScene(eScene::Intro);
    shoot("intro", 2);
    press("Skip");
    waitForScene(eScene::Lobby);
    // Each step is photographed before the tap that moves on to the next one.
    for (int step = 1; step <= 4; ++step) {
        shoot(fmt::format("tutorial{}", step), 2.5f);
        click({360, 640});
    }
    goToWorldMap();
    shoot("tutorial-map", 2);
    click({360, 640});
    shoot("tutorial-stage", 2.5f);
}

void Tour::lobby() {
    becomeVeteran();
    goToLobby();
    shoot("lobby", 5);
    visit("ClubTile2", "club-window");

    buyEverything();
    User::Instance().userUserData().setIsNoAds(true);
    // The restart begins a new run of the game, which needs its display attached again before
    // anything is photographed.
    restart();
    attachDisplay();
    goToLobby();
    for (const ClubRow& club : table<ClubTable>()) {
        press(fmt::format("ClubTile{}", club.id));
        shoot(fmt::format("club{}", club.id), 4);
    }
}

void Tour::lobbyWindows() {
    becomeVeteran();
    goToLobby();
    visit("Dancer1", "dancer-window");
    visit("Statistics", "statistics");
    visit("Boost", "question");
    visit("Roulette", "roulette");
    visit("MoreGames", "more-games");
    visit("Leaderboard", "leaderboard");
    visit("Achievements", "achievements");
    // The shop is opened with `press` and not `visit`, as it has to stay open while its tabs are
    // gone through. The one `dismiss` after the loop closes it.
    press("Bottom/Shop");
    for (const char* tab : {"Dancer", "Deco", "GoldBox", "Gold", "Heart"}) {
        press(fmt::format("{}Tab", tab));
        shoot(fmt::format("shop-{}", tab));
    }
    dismiss();
    press("Options");
    shoot("options");
    // The coupon window opens on top of the options. `visit` closes only the coupon, and the next
    // `dismiss` closes the options.
    visit("Coupon", "coupon");
    dismiss();
    for (const auto lacking :
         {UINotEnoughMessageWindowCreateData::eType::Gold, UINotEnoughMessageWindowCreateData::eType::Heart,
          UINotEnoughMessageWindowCreateData::eType::Star}) {
        // Opened directly, so the player need not run out of anything first.
        GameUIManager::Instance().openNotEnoughMessageWindow(lacking);
        shoot(fmt::format("shortage{}", static_cast<int>(lacking)));
        dismiss();
    }
    postMsg<MsgAcquireItemMessageWindow>(1, 500);
    shoot("reward");
    dismiss();
    // `last` is the final page and is included. The pages must be numbered from 0 without gaps,
    // while the pictures count from 1: page 0 of the club tips becomes "tip-club1". The type of
    // `last` also picks which kind of tip window is opened.
    const auto showTips = [&](const char* kind, auto last) {
        for (int page = 0; page <= static_cast<int>(last); ++page) {
            GameUIManager::Instance().openTutorialWindow(static_cast<decltype(last)>(page));
            shoot(fmt::format("tip-{}{}", kind, page + 1));
            dismiss();
        }
    };
    showTips("club", eTipClicker::Deco);
    showTips("puzzle", eTipPuzzle::StageClear);
}

void Tour::worldMap() {
    becomeVeteran();
    goToWorldMap();
    shoot("world-map");
    visit("Bottom/Items", "item-shop");
    visit("Top/Gold", "gold-window");
    visit("Top/Hearts", "heart-window");
    press("Stage25");
    shoot("stage-window");
    press("Boost1");
    shoot("stage-boost");
    // The data for the shop is filled in by hand from the second boost's button, so the stage
    // window must still be open here.
    auto& offered = *object("Boost2").get<UIStageWindowBoostButton>();
    UIBoostShopWinodwCreateData boost;
    boost.fileName = eSpriteBoostName::Names.at(1);
    boost.blocknameId = static_cast<int>(eStageString::Boost);
    boost.boostItem = offered.boostItem();
    boost.boostButton = offered;
    GameUIManager::Instance().openBoostShopWindow(boost);
    shoot("boost-shop");
    // The first closes the boost shop and the second the stage window beneath it.
    dismiss();
    dismiss();
    // Coming back after a minute away brings up an advert, and closing that uncovers the pause
    // window for the next picture.
    stayAway(std::chrono::minutes(1));
    shoot("advert");
    press("InterstitialCard/Close");
    shoot("pause");
}

void Tour::stages() {
    becomeVeteran();
    // Unlike `worldMap`, this leg has no step that closes an advert.
    GameAdsManager::Instance().noAds();
    goToStage(2);
    shoot("toast-start", 0.8f);
    shoot("board", 4);
    // One move is made apart from the rest, so that its scores can be caught before `playStage`
    // plays the stage to its end.
    makeMove(*this);
    shoot("board-scores", 0.6f);
    playStage(*this);
    waitForWindow(eWindow::Stage);
    shoot("result-clear", 4);
    toasts();

    // Sooner or later a hard stage is lost.
    do {
        // Each try opens the stage afresh. The loop leaves the lost stage on the screen, where
        // GiveUp can then be pressed.
        goToStage(59);
    } while (playStage(*this).end == Outcome::End::Won);
    shoot("out-of-moves", 2);
    press("GiveUp");
    waitForWindow(eWindow::Stage);
    shoot("result-fail", 2);
}

void Tour::toasts() {
    constexpr float kSeconds = 1.5f;
    const int dancerStage = tables().getNotClearDancerStageCondition();
    goToStage(2);
    // Lets the toast that the stage shows at its own start pass before others are added.
    runFor(5);
    // Belongs to the play scene just opened, so no step below may leave that scene while toasts
    // are still being added.
    UIPlayScene& ui = *GameSceneManager::Instance().currentScene()->getUI<UIPlayScene>();
    // The picture is taken 0.8 seconds in, within the 1.5 that a toast is given. The 4 seconds
    // after it let the toast go before the next one comes.
    const auto watch = [&](std::string_view name) {
        shoot(name, 0.8f);
        runFor(4);
    };
    ui.addToast<UIStageStartAcceptToast>(eResource::UIStageStartAcceptToast).initialize(dancerStage, kSeconds, {});
    watch("toast-dancer-waits");
    ui.addToast<UIStageClearAcceptToast>(eResource::UIStageClearAcceptToast).initialize(dancerStage, kSeconds, {});
    watch("toast-dancer-joins");
    ui.addToast<UIBonusModeToast>(eResource::UIBonusModeToast).initialize(kSeconds, {});
    watch("toast-bonus");
    ui.addToast<UIMissionCompleteToast>(eResource::UIMissionCompleteToast).initialize({});
    watch("toast-complete");
    GameUIManager::Instance().openPlayOutWindow();
    shoot("leave-stage");
}

void Tour::lessons() {
    for (const TutorialRow& lesson : table<TutorialTable>()) {
        // Lessons with no stage of their own cannot be reached by opening one.
        if (lesson.stageId <= 0)
            continue;
        User::Instance().userVolatileData().stagePlayCount = 1;
        goToStage(lesson.stageId);
        // A lesson that never starts ends the leg at once, as a picture without it would show
        // nothing of use.
        if (!runUntil([] { return TutorialManager::Instance().isRunning(); }))
            throw std::runtime_error(fmt::format("Stage {} shows no lesson", lesson.stageId));
        shoot(fmt::format("lesson-stage{}", lesson.stageId), 1);
    }
}

} // namespace

std::vector<Job> planScreens(Arguments& arguments) {
    const std::string folder = arguments.takeText("out");
    const std::string language = arguments.takeText("language", "en");
    if (folder.empty())
        throw std::invalid_argument("say where the pictures go with --out");
    // Made once while planning, before any job runs. All legs write into this folder, so a
    // picture's name must be unique across the legs or one would overwrite the other.
    std::filesystem::create_directories(folder);

    std::vector<Job> jobs;
    for (const auto leg :
         {&Tour::start, &Tour::lobby, &Tour::lobbyWindows, &Tour::worldMap, &Tour::stages, &Tour::lessons}) {
        // The job runs after this function has returned, so it holds its own copies of the folder,
        // the language and the leg.
        jobs.push_back({fmt::format("screens --out {} --language {}", folder, language), [=](std::string&) {
                            Tour tour(folder, language);
                            (tour.*leg)();
                            tour.finish();
                        }});
    }
    return jobs;
}

} // namespace Glimmerstep::Autoplay
