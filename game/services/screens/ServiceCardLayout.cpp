/*
 * Lays out the service cards and the banner strip from Kit elements. Each card builder first calls
 * addFrame, which puts the ServiceCard component with its answer on the root and opens the window,
 * and then fills the window's panel. Buttons lead back to the component through accept or dismiss.
 * Positions are centres measured from the edge that the helper names, so a change to one height
 * can push neighbours into each other.
 */
#include "framework/core/Culture.h"
#include "game/data/StringHelper.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/services/screens/ServiceCard.h"
#include "game/services/screens/eServiceString.h"
#include "game/services/social/GameServicesIds.h"
#include "game/ui/kit/Kit.h"

namespace Glimmerstep {

using namespace Kit;

namespace {

constexpr Vec2 kAdvertSize{640, 1000};
constexpr float kListRowHeight = 96;
constexpr float kListRowWidth = 548;
constexpr int kLeaderboardRows = 5;
constexpr float kLockedOpacity = 0.5f;
// Each name serves as both the object's name and its sprite. The order counts too: the banner
// skips two and takes the next two, yellow and green.
constexpr std::array kGems{"block_red", "block_orange", "block_yellow", "block_green", "block_blue", "block_purple"};

/// Gems side by side, each swaying to its own beat.
void addGems(Object& parent, const Box& box, std::span<const char* const> gems) {
    Object& row = addRow(parent, "Gems", box, 4);
    float period = 1.3f;
    for (const char* gem : gems) {
        // The row arranges the slots while the sway acts on the icon inside, so the two do not
        // work on the same object. The period grows before it is used: the first gem gets 1.43,
        // the second 1.56 and the sixth 2.08.
        Object& slot = addGroup(row, gem, sized(box.size.y));
        sway(addIcon(slot, "Gem", sized(box.size.y), gem).object(), 9, period += 0.13f);
    }
}

/// The game advertises itself.
void addPoster(Object& panel, float height) {
    const Box box = fromTop(0, 72 + height / 2, 572, height);
    Object& poster = addGroup(panel, "Poster", box).setClipsChildren(true);
    addImage(poster, "Backdrop", fromTop(0, 508, 572, 1017), "backdrop_play1");
    addRays(poster, at(0, -30, 700), Hue::Pink);
    addIcon(poster, "Logo", fromTop(0, 112, 480, 200), "logo");
    Object& bear = addIcon(poster, "Bear", at(0, -36, 220, 260), "bear_happy").object();
    bob(bear, {0, 8}, 0.9f);
    addSparkles(poster, at(0, 0, 500, 380), 7);
    addGems(poster, fromBottom(0, 56, 540, 80), kGems);
    addNeonFrame(panel, "PosterFrame", box, Hue::Cyan);
}

// A product without a table row, or one whose row has a reward item id of 0 or less, falls back to
// icon_noads. The result is a view and not a copy, so it is valid only as long as the text it
// points to.
std::string_view pictureOf(const std::string& productId) {
    const InAppRow* row = table<InAppTable>().getRowByProductId(productId);
    if (!row || row->RewardItemId <= 0)
        return "icon_noads";
    return tableRow<RewardItemRow>(row->RewardItemId)->spriteName;
}

Object& addListRow(Object& list, int number, bool isLit) {
    return addPanel(list, fmt::format("Row{}", number), sized(kListRowWidth, kListRowHeight),
                    isLit ? Panel::CardLit : Panel::Card);
}

void addScoreRow(Object& list, int rank, std::optional<std::int64_t> score) {
    constexpr std::array kMedals{Hue::Yellow, Hue::Cyan, Hue::Orange};
    Object& row = addListRow(list, rank, score && rank == 1);
    // The first three ranks index kMedals from 0, so rank 3 takes kMedals[2], orange, and ranks 4
    // and 5 fall through to violet. The score is tested first, so an empty rank 1 is grey and not
    // yellow.
    const Hue medal = !score ? Hue::Grey : rank <= std::ssize(kMedals) ? kMedals[rank - 1] : Hue::Violet;
    addBadge(row, "Rank", fromLeft(56, 0, 64), medal, std::to_string(rank));
    addLabel(row, "Score", fromRight(190, 0, 320, 60), score ? Style::Score.right() : Style::Heading.right(),
             score ? Culture::groupDigits(*score) : "–");
    if (!score)
        row.setOpacity(kLockedOpacity);
    else if (rank == 1)
        addIcon(row, "Crown", fromLeft(136, 2, 64), "icon_crown");
}

void addAchievementRow(Object& list, int stageId, bool isWon) {
    Object& row = addListRow(list, stageId, isWon);
    addIcon(row, "Star", fromLeft(58, 0, 72), isWon ? "star_on" : "star_off");
    // The names lie one after another from FirstAchievement (1032), so stage 3 reads string 1032 +
    // 3 - 1 = 1034. The enum lists only the first, hence the sum in int.
    addLabel(row, "Name", fromLeft(280, 16, 340, 42), isWon ? Style::Heading.left().gilded() : Style::Heading.left(),
             StringHelper::get(static_cast<int>(eServiceString::FirstAchievement) + stageId - 1));
    addLabel(row, "Goal", fromLeft(280, -20, 340, 32), Style::Note.left(),
             StringHelper::get(eServiceString::ClearStage, stageId));
    addIcon(row, isWon ? "Won" : "Locked", fromRight(52, 0, 54), isWon ? "icon_check" : "icon_lock");
}

} // namespace

ServiceCard& ServiceCard::addFrame(Object& root, eServiceString title, Vec2 size, eServiceString note, Answer answer) {
    // The component has to exist before the window, because the window's own button is bound to
    // its dismiss. The panel is kept in m_panel for the builders to fill.
    auto& self = root.add<ServiceCard>(std::move(answer));
    self.m_panel = addWindowFrame(root, title, size, {self, &ServiceCard::dismiss}, Hue::Cyan).panel;
    root.setSorting(SortingLayer::System, 1);
    addLabel(*self.m_panel, "Note", fromBottom(0, 46, size.x - 64, 36), Style::Note, note);
    return self;
}

void ServiceCard::buildInterstitial(Object& root, Answer answer) {
    auto& self =
        addFrame(root, eServiceString::Advert, kAdvertSize, eServiceString::HouseAdvertNote, std::move(answer));
    Object& panel = *self.m_panel;
    addPoster(panel, 640);
    addLabel(panel, "Slogan", fromBottom(0, 232, 560, 56), Style::Title.gilded(), eServiceString::PosterSlogan);
    addButton(panel, "Accept", fromBottom(0, 132, 340, 92), Hue::Green, eServiceString::Continue,
              {self, &ServiceCard::accept});
}

void ServiceCard::buildRewarded(Object& root, float seconds, Action watched, Answer answer) {
    auto& self =
        addFrame(root, eServiceString::Advert, kAdvertSize, eServiceString::HouseAdvertNote, std::move(answer));
    Object& panel = *self.m_panel;
    // Shorter than the interstitial's 640 to make room for the countdown: from 72 below the top
    // the poster ends at 662, and the hint starts at 1000 - 318 = 682.
    addPoster(panel, 590);

    RewardCountdown::View view;
    view.hint = addLabel(panel, "Hint", fromBottom(0, 296, 560, 44), Style::Heading);
    view.gauge = addGauge(panel, "Gauge", fromBottom(0, 234, 440, 40));
    view.secondsLeft = addBadge(panel, "SecondsLeft", fromBottom(-232, 234, 68), Hue::Violet);
    pulse(addIcon(panel, "Gift", fromBottom(232, 238, 80), "icon_gift").object());
    view.claim = addButton(panel, "Accept", fromBottom(0, 132, 340, 92), Hue::Green, eServiceString::Claim,
                           {self, &ServiceCard::accept})
                     .button;
    // Added last, since the countdown takes references to the four elements built above. `watched`
    // goes to it alone and stays separate from the card's answer.
    root.add<RewardCountdown>(seconds, std::move(view), std::move(watched));
}

void ServiceCard::buildPurchase(Object& root, const Platform::Product& product, Answer answer) {
    auto& self = addFrame(root, eServiceString::TestStore, {600, 660}, eServiceString::NoMoneyNote, std::move(answer));
    Object& panel = *self.m_panel;
    Object& well = addPanel(panel, "Goods", fromTop(0, 264, 528, 384), Panel::Well).setClipsChildren(true);
    addRays(well, fromTop(0, 124, 340));
    addIcon(well, "Picture", fromTop(0, 124, 168), pictureOf(product.id));
    addLabel(well, "Product", fromBottom(0, 126, 480, 54), Style::Title, product.title);
    addLabel(well, "Price", fromBottom(0, 60, 480, 60), Style::Score, product.price);
    addButton(panel, "Cancel", fromBottom(-136, 132, 250, 88), Hue::Pink, eServiceString::Cancel,
              {self, &ServiceCard::dismiss});
    addButton(panel, "Accept", fromBottom(136, 132, 250, 88), Hue::Green, eServiceString::Confirm,
              {self, &ServiceCard::accept});
}

void ServiceCard::buildLeaderboard(Object& root, const Platform::ServiceScreens::Leaderboard& leaderboard,
                                   Answer answer) {
    Object& panel =
        *addFrame(root, eServiceString::Leaderboard, {620, 820}, eServiceString::LocalProfileNote, std::move(answer))
             .m_panel;
    Object& profile = addPanel(panel, "Profile", fromTop(0, 132, kListRowWidth, 116), Panel::Well);
    addIcon(profile, "Avatar", fromLeft(66, 0, 88), "icon_avatar");
    addLabel(profile, "Name", fromLeft(280, 18, 310, 48), Style::Title.left(), leaderboard.playerName);
    addLabel(profile, "Board", fromLeft(280, -24, 310, 32), Style::Accent.left(), eServiceString::BestScores);
    addIcon(profile, "Cup", fromRight(62, 0, 80), "icon_leaderboard");

    Object& list = addColumn(panel, "Scores", fromTop(0, 470, kListRowWidth, 530));
    for (int index = 0; index < kLeaderboardRows; ++index) {
        // The list keeps five rows however many scores there are: with two, ranks 3 to 5 are
        // dimmed placeholders, and scores beyond the fifth are left out. Rank comes from position
        // alone, so the scores must arrive best first.
        const bool isTaken = index < std::ssize(leaderboard.scores);
        addScoreRow(list, index + 1, isTaken ? std::optional(leaderboard.scores[index]) : std::nullopt);
    }
}

void ServiceCard::buildAchievements(Object& root, const Platform::ServiceScreens::Achievements& progress,
                                    Answer answer) {
    Object& panel =
        *addFrame(root, eServiceString::Achievements, {620, 790}, eServiceString::LocalProfileNote, std::move(answer))
             .m_panel;
    Object& list = addColumn(panel, "List", fromTop(0, 440, kListRowWidth, 530));
    int total = 0;
    int won = 0;
    for (const char* id : GameServicesIds::stageAchievements) {
        // An id absent from the progress counts as not won, and so does a partial value such as
        // 60. The contains test comes first, so that at is asked only for an id that is present.
        const bool isWon = progress.contains(id) && progress.at(id) >= GameServicesIds::kAchieved;
        addAchievementRow(list, ++total, isWon);
        won += isWon;
    }
    // Converting before the division keeps the fraction: 3 of 5 fills 0.6, where integers would
    // give 0.
    addGauge(panel, "Progress", fromTop(20, 118, 480, 44), Hue::Yellow).setFillAmount(float(won) / float(total));
    addIcon(panel, "Cup", fromTop(-230, 116, 84), "icon_achievement");
    addLabel(panel, "Count", fromTop(20, 118, 200, 40), Style::Number, fmt::format("{} / {}", won, total));
}

void buildHouseBanner(Object& root) {
    root.setAnchors(Anchor::BottomLeft, Anchor::BottomRight).setPivot(Anchor::Bottom);
    // The width is read from the parent once, here, so the root must already be attached to one.
    root.setSize({root.parent()->size().x, kBannerHeight}).setAnchoredPosition(Vec2(0)).setClipsChildren(true);
    root.add<Image>(Palette::Night);
    root.add<PointerTarget>();

    Object& strip = addPanel(root, "Strip", at(0, 0, 708, 88), Panel::Bar);
    addIcon(strip, "Logo", fromLeft(84, 0, 140, 80), "logo");
    addLabel(strip, "Slogan", fromLeft(360, 14, 400, 40), Style::Gold, eServiceString::BannerSlogan);
    addLabel(strip, "Note", fromLeft(360, -20, 400, 28), Style::Note.sized(18), eServiceString::HouseAdvertNote);
    addGems(strip, fromRight(78, 0, 130, 60), std::span(kGems).subspan(2, 2));
}

} // namespace Glimmerstep
