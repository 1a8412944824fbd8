/*
 * Checks how progress is stored in the preferences, read back at a start and exchanged with a
 * cloud save. Each record is enciphered JSON under its own key; the fixture writes and reads these
 * texts directly, so a test can plant a damaged or partial record, restart the game and look at
 * both the running user and what was written back. Local records are repaired as far as possible,
 * and a text that had to be given up in whole or in part is kept under a second key. A cloud save
 * is taken as a whole or refused as a whole.
 */
#include "framework/core/Culture.h"
#include "framework/tables/AES.h"
#include "game/data/save/SaveHealth.h"
#include "game/data/save/UserSerialize.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/foundation/GameConstants.h"
#include "game/foundation/sound/SoundManager.h"
#include "game/foundation/sound/Speaker.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "tests/support/engine/PlayersTimeZone.h"
#include "tests/support/foundation/FoundationTest.h"

namespace Glimmerstep {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class SaveTest : public FoundationTest {
protected:
    static Platform::Preferences& preferences() { return platform().preferences(); }
    // Uses the game's own key and vector, so the game reads the result as one of its records.
    // storedJson() is the way back.
    static std::string encipher(std::string_view json) {
        return AES::Encode(json, GameConstants::AES_IV(), GameConstants::AES_KEY());
    }
    static std::string storedJson(std::string_view key) {
        return AES::Decode(preferences().getString(key), GameConstants::AES_IV(), GameConstants::AES_KEY());
    }
    static void storeJson(std::string_view key, std::string_view json) { preferences().setString(key, encipher(json)); }
    // Gives "absent" for a key that is missing, so that a record that appears or disappears
    // changes the list as much as one that is rewritten.
    static std::vector<std::string> storedTexts() {
        std::vector<std::string> texts;
        texts.reserve(eDataKey::Key.size());
        for (const std::string_view key : eDataKey::Key)
            texts.push_back(preferences().getString(key, "absent"));
        return texts;
    }

    // Reads through a fresh store, so the blob holds what is in the preferences and not what some
    // other store has in memory.
    static std::string upload() {
        UserSerialize store;
        store.ReadAllData();
        return store.GetParseCloudDataToByte();
    }
    // A refused blob returns before the running user is touched. Only an accepted one is handed on
    // to it.
    static bool download(std::string_view blob) {
        UserSerialize store;
        if (!store.SetParseCloudData(blob))
            return false;
        user().Deserialize(store, true);
        return true;
    }
    // Looks at the first music speaker, so a test has to start some music before it asks.
    static float musicVolume() { return SoundManager::Instance().speakers(SoundType::Bgm).front()->sound().volume(); }
};

TEST_F(SaveTest, ANewPlayerStartsFromTheTablesWithOnlyTheDancersWritten) {
    EXPECT_EQ(user().userUserData().Gold(), tables().getCommonBigIntValue(eCommon::DefaultGold));
    EXPECT_EQ(user().userUserData().Heart(), tables().getCommonIntValue(eCommon::DefaultHeart));
    EXPECT_TRUE(user().userClubData().IsBuy(1));
    EXPECT_FALSE(user().userClubData().IsBuy(2));
    // Compares both ways: the dancers' record has to be there, and each other key has to be
    // missing.
    for (const std::string_view key : eDataKey::Key)
        EXPECT_EQ(preferences().hasKey(key), key == "DancerData") << key;
    EXPECT_TRUE(hasLogged(R"(data : {"m_gold":")"));
}

TEST_F(SaveTest, ARecordIsReadAndWrittenByItself) {
    // No stage has the id 999, so reading drops that entry, and the record is written back without
    // it.
    storeJson("StageData", R"({"m_stages":[{"m_idx":1,"m_stageClear":true},{"m_idx":999,"m_star":2}]})");
    UserSerialize store;
    store.ReadData(eDataKeyIndex::StageData);
    EXPECT_TRUE(store.GetData<StageData>().m_stages.front().m_stageClear);
    EXPECT_THAT(storedJson("StageData"), Not(HasSubstr("999")));
    EXPECT_FALSE(preferences().hasKey("ClubData"));

    store.WriteData(eDataKeyIndex::ClubData);
    EXPECT_EQ(storedJson("ClubData"), Json::write(store.GetData<ClubData>()));
    EXPECT_FALSE(preferences().hasKey("ItemData"));

    // Empties the memory only. The preferences still say that the stage is cleared, but the store
    // is back at its defaults.
    store.Dispose();
    EXPECT_FALSE(store.GetData<StageData>().m_stages.front().m_stageClear);
}

TEST_F(SaveTest, EveryChangeSurvivesAKillAndAChangeOfLanguage) {
    // A number of 400 digits is beyond the range of a double, so it survives only if gold stays a
    // big integer all the way to the stored text.
    const BigInt fortune = BigInt::parse(std::string(400, '7'));
    const BigInt gold = user().userUserData().Gold() + fortune;
    const DateTime refill = defaultStartTime() + 30h;
    user().userUserData().IncreaseGold(fortune);
    user().userUserData().setIsGoldBoosting(true);
    user().userStageData().SetStar(2, 2);
    user().userClubData().IncreaseGold(1, 40);
    user().userDancerData().Upgrade(1);
    user().userDecoData().Buy(1);
    // Takes far more than a new player has, and the count has to stop at 0 and not go below.
    user().userItemData().DecreaseItemCount(eItem::Shuffle, 1000);
    user().userRouletteData().setLastRouletteDay(refill);
    user().userCouponData().addUseCoupon("ONE");
    user().userCouponData().addUseCoupon("TWO");
    user().userTutorialData().SetTutorialClear(1);

    // Thai dates are often written with a year 543 ahead, so a date stored or read in the manner
    // of the locale would not come back the same.
    testPlatform.device().locale = "th_TH";
    restartGame();

    EXPECT_EQ(user().userUserData().Gold(), gold);
    // The flag was set above, yet a restart ends a boost, so this one change is not meant to
    // return.
    EXPECT_FALSE(user().userUserData().isGoldBoosting());
    EXPECT_EQ(user().userUserData().fileSaveTime(), defaultStartTime());
    EXPECT_EQ(user().userStageData().GetStar(2), 2);
    EXPECT_EQ(user().userClubData().GetCurrentGold(1), 40);
    EXPECT_EQ(user().userDancerData().GetLevel(1), 2);
    EXPECT_TRUE(user().userDecoData().IsBuy(1));
    EXPECT_EQ(user().userItemData().GetItemCount(eItem::Shuffle), 0);
    EXPECT_EQ(user().userRouletteData().lastRouletteDay(), refill);
    EXPECT_EQ(storedJson("CouponData"), R"({"useCoupons":["ONE","TWO"]})");
    EXPECT_TRUE(user().userTutorialData().isClear(1));
}

TEST_F(SaveTest, TheStoredFormIsFixed) {
    const PlayersTimeZone zone("Europe/Berlin");
    // The game is closed before its store is emptied and its tables are replaced, so the next
    // start sees a new player and only these few rows.
    killGame();
    preferences().deleteAll();
    // Given as local time, so the stored text reads 21:04:09 with Berlin's summer offset of
    // +02:00.
    wallClock().set(std::chrono::local_days(2031y / 5 / 17) + 21h + 4min + 9s);
    // Stage 900 does not appear in the text below, and neither does item 77: not every row of a
    // table gets an entry in the save.
    replaceTable("Stage", {"1 0 a a 0 0 0 0 0", "900 1 test test 0 0 0 0 0"});
    replaceTable("Club", {"1 0 a 0 0 1 0 0 0 0 a"});
    replaceTable("Dancer", {"7 1 0 0 0 a 0 1 1 1 1 5 9 1 0"});
    replaceTable("Deco", {"2 1 0 a 1 0 1 0 0 0 0"});
    replaceTable("Item", {"1 a 0 0 4 0 0", "77 a 0 0 4 0 0"});
    replaceTable("Tutorial", {"8 0 0 a 0 a 0 0 0 0 0 0 0 0"});
    // Three of these rows show up as defaults below: row 1 as 5 hearts, row 5 as 2 roulette spins
    // and row 8 as 100 gold.
    replaceTable("Common", {"1 5", "5 2", "8 100", "12 60"});
    startGame();

    // Holds names, order, number formats and defaults at once. Stored games use these names, so a
    // renamed member would no longer find its value in an older save. The version is inserted, so
    // that a new release does not fail here.
    EXPECT_EQ(
        UserSerialize().GetParseCloudDataToString(),
        R"({"StageData":{"m_stages":[{"m_idx":1,"m_star":0,"m_stageClear":false,"m_score":0,)"
        R"("m_isShowAdsGetStar":false}]},)"
        R"("ClubData":{"m_clubs":[{"m_idx":1,"m_isBuy":true,"m_curGold":"0","m_goldBoxLevel":1}]},)"
        R"("DancerData":{"m_dancers":[{"m_idx":7,"m_isBuy":true,"m_level":1}]},)"
        R"("DecoData":{"m_decos":[{"m_idx":2,"m_isBuy":false}]},)"
        R"("ItemData":{"m_items":[{"m_idx":1,"m_itemCount":4}]},)"
        R"("UserData":{"m_gold":"100","m_heart":5,"m_star":0,"m_isNoAds":false,"m_isOnBgm":true,)"
        R"("m_isOnSE":true,"m_fileSaveTime":"2031-05-17T21:04:09+02:00","m_appVersion":")" +
            GameConstants::APP_VERSION() +
            R"(","m_highestScore":0,"m_isGoldBoosting":false,"m_isPurchaseStar":false,"m_isShowIntroMovie":false,)"
            R"("m_isAskReview":false,"m_isGetFBLoginBonus":false,"m_isFirstInstall":false},)"
            R"("RouletteData":{"m_rouletteCount":2,"m_lastRouletteDay":"2031-05-18T01:00:00+02:00",)"
            R"("m_isShowAdsRoulette":false,"m_isNotified":false},)"
            R"("ScheduleWorkData":{"m_scheduleWorks":[{"m_idx":7,"m_startTime":"2031-05-17T21:04:09+02:00",)"
            R"("m_scheduler":0}]},)"
            R"("CouponData":{"useCoupons":[]},)"
            R"("TutorialData":{"m_tutorials":[{"m_id":8,"m_isClear":false}]}})");
}

TEST_F(SaveTest, ProgressFollowsItsIdWhenTheTableChanges) {
    user().userStageData().SetStar(1, 1);
    user().userStageData().SetStar(2, 2);
    user().userStageData().SetStar(3, 3);

    killGame();
    // Stage 2 is gone, 500 is new and the rest have changed places. Matched by position, stage 500
    // would get the star of stage 1.
    replaceTable("Stage", {"500 0 new new 0 0 0 0 0", "3 0 c c 0 0 0 0 0", "1 0 a a 0 0 0 0 0"});
    startGame();

    EXPECT_EQ(user().userStageData().GetStar(500), 0);
    EXPECT_EQ(user().userStageData().GetStar(3), 3);
    EXPECT_EQ(user().userStageData().GetStar(1), 1);
    // The comma keeps a longer id that starts with 2 from matching.
    EXPECT_THAT(storedJson("StageData"), Not(HasSubstr(R"("m_idx":2,)")));
}

TEST_F(SaveTest, AnUnreadableRecordGivesTheDefaultsAndIsKept) {
    const int defaultHeart = user().userUserData().Heart();
    // From no cipher at all to valid JSON that holds nothing usable: a text cut short, a wrong
    // type, null, an empty object, and an object whose only known member is null.
    const std::string damaged[] = {"not a cipher text",
                                   encipher(R"({"m_heart":)"),
                                   encipher(R"({"m_heart":"many"})"),
                                   encipher("null"),
                                   encipher("{}"),
                                   encipher(R"({"m_unknown":1,"m_heart":null})")};
    for (const std::string& text : damaged) {
        preferences().setString("UserData", text);
        // The second restart reads what the first one wrote, so it must neither fail again nor use
        // up another copy name, which the numbering below would show.
        restartGame();
        restartGame();
        EXPECT_EQ(user().userUserData().Heart(), defaultHeart);
        // Stores a heart count other than the default, so the next round cannot pass by finding
        // the value of this one.
        user().userUserData().DecreaseHeart(1);
    }
    // Each new text gets the next free name, the first without a number, so no earlier copy is
    // overwritten. The copies hold the text as it was found, still enciphered.
    EXPECT_EQ(preferences().getString("UserData.unreadable"), damaged[0]);
    EXPECT_EQ(preferences().getString("UserData.unreadable2"), damaged[1]);
    EXPECT_EQ(preferences().getString("UserData.unreadable3"), damaged[2]);
    EXPECT_EQ(preferences().getString("UserData.unreadable4"), damaged[3]);
    EXPECT_EQ(preferences().getString("UserData.unreadable5"), damaged[4]);
    EXPECT_EQ(preferences().getString("UserData.unreadable6"), damaged[5]);
}

TEST_F(SaveTest, AnUnreadableRecordIsToldOfOnceAndWrittenAnewInTheSameCommit) {
    const std::string damaged = "not a cipher text";
    preferences().setString("DecoData", damaged);
    // The damaged text has to be committed before the kill, or the next start might not find it.
    ASSERT_TRUE(preferences().flush());
    killGame();
    startGame();
    // Taking the list also clears it, which is why the later checks can expect that nothing is
    // left to tell.
    EXPECT_THAT(SaveHealth::instance().takeKeptCopies(), ElementsAre(HasSubstr("DecoData.unreadable")));
    const std::string defaults = Json::write(UserSerialize().GetData<DecoData>());
    // The store is looked at only after another kill, so the copy and the fresh record must both
    // have been committed by then.
    killGame();
    EXPECT_EQ(preferences().getString("DecoData.unreadable"), damaged);
    EXPECT_EQ(storedJson("DecoData"), defaults);

    // Nor at the next start, upload or restore.
    startGame();
    (void)upload();
    UserSerialize().ReadAllData();
    EXPECT_FALSE(SaveHealth::instance().hasKeptCopies());

    // The same text again is kept already.
    preferences().setString("DecoData", damaged);
    restartGame();
    EXPECT_FALSE(SaveHealth::instance().hasKeptCopies());
    EXPECT_FALSE(preferences().hasKey("DecoData.unreadable2"));
}

TEST_F(SaveTest, AListEntryWithoutItsIdIsDroppedAndTheRestKept) {
    // The ids are taken from the tables as they are, so the test does not depend on which one
    // comes first.
    const auto firstId = [](const auto& entries) { return entryId(entries.front()); };
    const int stage = firstId(UserSerialize().GetData<StageData>().m_stages);
    const int item = firstId(UserSerialize().GetData<ItemData>().m_items);
    const int tutorial = firstId(UserSerialize().GetData<TutorialData>().m_tutorials);
    const int itemCount = user().userItemData().GetItemCount(static_cast<eItem>(item));
    // Read as id 0, an entry without one would land on the first item or tutorial where that is their id.
    const std::string stages = encipher(fmt::format(
        R"({{"m_stages":[{{"m_star":3,"m_stageClear":true}},{{"m_idx":"{0}","m_star":3}},{{"m_idx":{0},"m_star":2}},7]}})",
        stage + 1));
    // One entry has no id and one has null. Both would set a count to 0 if they were taken for an
    // existing item.
    const std::string items = encipher(R"({"m_items":[{"m_itemCount":0},{"m_idx":null,"m_itemCount":0}]})");
    const std::string tutorials = encipher(R"({"m_tutorials":[{"m_isClear":true}]})");
    preferences().setString("StageData", stages);
    preferences().setString("ItemData", items);
    // The tutorial record is stored under "Tutorial", while a cloud save calls it "TutorialData".
    preferences().setString("Tutorial", tutorials);
    restartGame();

    // Of the four entries only the third has a proper id. The second gives its id as text, and had
    // it counted, the stars could be 3 and not 2.
    EXPECT_EQ(user().userStageData().GetStar(stage + 1), 2);
    EXPECT_FALSE(user().userStageData().IsClearStage(stage));
    EXPECT_EQ(user().userItemData().GetItemCount(static_cast<eItem>(item)), itemCount);
    EXPECT_FALSE(user().userTutorialData().isClear(tutorial));
    // Dropping a single entry is enough for the whole original text to be kept.
    EXPECT_EQ(preferences().getString("StageData.unreadable"), stages);
    EXPECT_EQ(preferences().getString("ItemData.unreadable"), items);
    EXPECT_EQ(preferences().getString("Tutorial.unreadable"), tutorials);
    EXPECT_EQ(SaveHealth::instance().takeKeptCopies().size(), 3);
    // The records were written back without the bad entries, so a second start has nothing to
    // drop, and the good entry is still there.
    restartGame();
    EXPECT_FALSE(SaveHealth::instance().hasKeptCopies());
    EXPECT_EQ(user().userStageData().GetStar(stage + 1), 2);
}

TEST_F(SaveTest, AMemberThatARecordLacksTakesItsDefault) {
    storeJson("UserData", R"({"m_gold":"77","m_star":4})");
    storeJson("RouletteData", R"({"m_isShowAdsRoulette":true})");
    // Neither club says whether it is bought, yet club 1 comes out owned and club 2 not. The
    // default belongs to the row and not to the member.
    storeJson("ClubData", R"({"m_clubs":[{"m_idx":1,"m_curGold":"40"},{"m_idx":2,"m_goldBoxLevel":2}]})");
    storeJson("ItemData", R"({"m_items":[{"m_idx":1},{"m_idx":2,"m_itemCount":1}]})");
    restartGame();

    EXPECT_EQ(user().userUserData().Gold(), 77);
    EXPECT_EQ(user().userUserData().Star(), 4);
    EXPECT_EQ(user().userUserData().Heart(), tables().getCommonIntValue(eCommon::DefaultHeart));
    EXPECT_TRUE(user().userUserData().isOnBgm());
    EXPECT_EQ(user().userRouletteData().rouletteCount(), tables().getCommonIntValue(eCommon::RouletteCount));
    EXPECT_TRUE(user().userClubData().IsBuy(1));
    EXPECT_EQ(user().userClubData().GetCurrentGold(1), 40);
    EXPECT_FALSE(user().userClubData().IsBuy(2));
    EXPECT_EQ(user().userClubData().GetGoldBoxLevel(2), 2);
    EXPECT_EQ(user().userItemData().GetItemCount(eItem::Hammer), tableRow<ItemRow>(1)->defaultCount);
    EXPECT_EQ(user().userItemData().GetItemCount(eItem::ChangeColor), 1);
    // A record with some known members is merely incomplete and is filled up. Only one without
    // anything usable, such as "{}", counts as unreadable.
    EXPECT_FALSE(preferences().hasKey("UserData.unreadable"));
}

TEST_F(SaveTest, ValuesThatNoPlayCouldStoreAreBroughtIntoRange) {
    const BigInt defaultGold = user().userUserData().Gold();
    const DateTime defaultRefill = user().userRouletteData().lastRouletteDay();
    // Negative gold falls back to the default, while negative hearts and stars become 0. The one
    // good value, m_isNoAds, has to survive its neighbours.
    storeJson("UserData", R"({"m_gold":"-5","m_heart":-1,"m_star":-2,"m_fileSaveTime":"soon","m_isNoAds":true})");
    // Stars are held between 0 and 3, so 9 becomes 3 and -1 becomes 0, and a negative score
    // becomes 0.
    storeJson("StageData", R"({"m_stages":[{"m_idx":1,"m_star":9,"m_score":-1},{"m_idx":2,"m_star":-1}]})");
    storeJson("ClubData", R"({"m_clubs":[{"m_idx":1,"m_isBuy":true,"m_curGold":null,"m_goldBoxLevel":0},)"
                          R"({"m_idx":2,"m_isBuy":true,"m_curGold":"40","m_goldBoxLevel":999}]})");
    // The first level is raised to 1. The second is the largest int, which would overflow if it
    // were increased, and is brought down to the highest level of the table.
    storeJson("DancerData", R"({"m_dancers":[{"m_idx":1,"m_level":-3},{"m_idx":2,"m_level":2147483647}]})");
    storeJson("ItemData", R"({"m_items":[{"m_idx":1,"m_itemCount":-7}]})");
    // The 30th of February matches the format but is no date, so the default day is used.
    storeJson("RouletteData", R"({"m_rouletteCount":-2147483648,"m_lastRouletteDay":"2031-02-30T00:00:00"})");
    storeJson("ScheduleWorkData", R"({"m_scheduleWorks":[{"m_idx":15,"m_startTime":"","m_scheduler":3}]})");
    restartGame();

    EXPECT_EQ(user().userUserData().Gold(), defaultGold);
    EXPECT_EQ(user().userUserData().Heart(), 0);
    EXPECT_EQ(user().userUserData().Star(), 0);
    EXPECT_EQ(user().userUserData().fileSaveTime(), defaultStartTime());
    EXPECT_TRUE(user().userUserData().isNoAds());
    EXPECT_EQ(user().userStageData().GetStar(1), 3);
    EXPECT_EQ(user().userStageData().GetScore(1), 0);
    EXPECT_EQ(user().userStageData().GetStar(2), 0);
    EXPECT_EQ(user().userClubData().GetCurrentGold(1), 0);
    EXPECT_EQ(user().userClubData().GetGoldBoxLevel(1), 1);
    EXPECT_EQ(user().userClubData().GetGoldBoxLevel(2), user().userClubData().GetGoldBoxMaxLevel(2));
    // A box whose level was cut down to the maximum still has to work: 40 + 1 = 41.
    user().userClubData().IncreaseGold(2, 1);
    EXPECT_EQ(user().userClubData().GetCurrentGold(2), 41);
    EXPECT_EQ(user().userDancerData().GetLevel(1), 1);
    EXPECT_LT(user().userDancerData().GetLevel(2), 1000);
    EXPECT_TRUE(user().userDancerData().IsMaxLevel(2));
    EXPECT_EQ(user().userItemData().GetItemCount(eItem::Hammer), 0);
    // The floor is -1 here, not 0 as for hearts and items.
    EXPECT_EQ(user().userRouletteData().rouletteCount(), -1);
    EXPECT_EQ(user().userRouletteData().lastRouletteDay(), defaultRefill);
    EXPECT_THAT(storedJson("ScheduleWorkData"), HasSubstr(Culture::formatInvariantDateTime(defaultStartTime())));
}

TEST_F(SaveTest, ACloudSaveReplacesEverythingButTheRunningRoulette) {
    user().userStageData().ClearStage(1);
    user().userCouponData().addUseCoupon("ONE");
    // The blob is taken between two sets of changes, so whatever comes after it has to be gone
    // once it is loaded.
    const std::string blob = upload();
    user().userStageData().ClearStage(2);
    user().userCouponData().addUseCoupon("TWO");
    user().userRouletteData().setRouletteCount(0);

    ASSERT_TRUE(download(blob));

    // Stage 1 is cleared in the blob, so stage 2 is the latest. If the later clear had stayed, it
    // would be further on.
    EXPECT_EQ(user().userStageData().GetLatestStageId(), 2);
    EXPECT_FALSE(user().userCouponData().isUseCoupon("TWO"));
    EXPECT_EQ(user().userRouletteData().rouletteCount(), 0);
    // upload() reads the stored records, so those match the blob entirely. The spin count that
    // stays at 0 belongs to the running user.
    EXPECT_EQ(upload(), blob);
}

TEST_F(SaveTest, ABadCloudSaveChangesNothing) {
    const std::string json = UserSerialize().SerializeCloudData();
    // The tutorials are the last member, so this ends in a comma, and each case below adds its own
    // last member and the closing brace.
    const std::string allButTheLast = json.substr(0, json.find(R"("TutorialData")"));
    // Comes after the JSON was taken, so a blob accepted by mistake would change the stored stages
    // and be noticed.
    user().userStageData().ClearStage(1);
    const std::vector<std::string> before = storedTexts();

    const auto replaced = [&](std::string_view from, std::string_view to) {
        std::string changed = json;
        // Goes on behind the inserted text, so a replacement that contained the searched text
        // would not be replaced again.
        for (std::size_t at = changed.find(from); at != std::string::npos; at = changed.find(from, at + to.size()))
            changed.replace(at, from.size(), to);
        return changed;
    };
    std::string allEmpty = "{";
    for (const std::string_view name : {"StageData", "ClubData", "DancerData", "DecoData", "ItemData", "UserData",
                                        "RouletteData", "ScheduleWorkData", "CouponData", "TutorialData"})
        allEmpty += fmt::format(R"({}"{}":{{}})", allEmpty.size() > 1 ? "," : "", name);
    allEmpty += "}";

    // The cases are an empty text, a text that is not enciphered, one cut short, a wrong outer
    // type, and records that are missing, null, of the wrong type or empty. Then come lost
    // members, which a local record would get from the defaults but a cloud save may not lack. The
    // last nests 100,000 arrays, which would exhaust the stack of a parser that recurses without a
    // limit.
    for (const std::string& blob :
         {std::string(), json, encipher(json).substr(0, 400), encipher("[]"), encipher(allButTheLast + R"("Other":1})"),
          encipher(allButTheLast + R"("TutorialData":null})"),
          encipher(allButTheLast + R"("TutorialData":{"m_tutorials":7}})"), encipher(allEmpty),
          encipher(allButTheLast + R"("TutorialData":{}})"), encipher(replaced(R"("m_heart":)", R"("m_lives":)")),
          encipher(replaced(R"({"m_idx":)", R"({"m_id":)")), encipher(replaced(R"(,"m_isBuy":true)", "")),
          encipher(replaced(R"("m_gold":)", R"("m_coins":)")),
          encipher(allButTheLast + R"("Deep":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}")}) {
        EXPECT_FALSE(download(blob)) << AES::Decode(blob, GameConstants::AES_IV(), GameConstants::AES_KEY());
        // All records are compared, so one that was written before a later one was refused would
        // show.
        EXPECT_EQ(storedTexts(), before);
    }
}

TEST_F(SaveTest, TheSoundOptionsApplyAtStartAndAfterACloudLoad) {
    const std::string withMusic = upload();
    user().userUserData().setIsOnBgm(false);
    restartGame();
    // Music has to be playing for its volume to be read. The switch was stored as off, so it
    // starts at 0.
    SoundManager::Instance().play(eResource::BgmIntro, SoundType::Bgm);
    EXPECT_EQ(musicVolume(), 0);

    // No restart follows, so the load itself has to apply the option to the music that is already
    // playing.
    ASSERT_TRUE(download(withMusic));
    EXPECT_EQ(musicVolume(), 1);
}

TEST_F(SaveTest, RestoredPurchasesAreThoseThatBothSidesHave) {
    UserSerialize store;
    ASSERT_FALSE(store.SetRestoreData("{"));
    // Without its club list it would take every club away.
    ASSERT_FALSE(
        store.SetRestoreData(R"({"DecoData":{"m_decos":[{"m_idx":1,"m_isBuy":true},{"m_idx":2,"m_isBuy":true}]},)"
                             R"("IsNoAds":true})"));
    // Without a second side to compare with, this gives the store's own purchases. They also show
    // that neither refused text left anything behind.
    RestoreData restored = store.GetCompareRestoredData(std::nullopt);
    ASSERT_FALSE(restored.IsNoAds);
    findEntry(restored.DecoData.m_decos, 1)->m_isBuy = true;
    findEntry(restored.DecoData.m_decos, 2)->m_isBuy = true;
    restored.IsNoAds = true;
    // The same purchases are accepted now, because the text was made from a full set that includes
    // the clubs.
    ASSERT_TRUE(store.SetRestoreData(Json::write(restored)));
    EXPECT_TRUE(store.GetCompareRestoredData(std::nullopt).IsNoAds);
    // The three records are stored together.
    EXPECT_THAT(storedJson("UserData"), HasSubstr(R"("m_isNoAds":true)"));
    EXPECT_THAT(storedJson("DecoData"), HasSubstr(R"({"m_idx":2,"m_isBuy":true})"));

    // The other side owns club 2 and deco 1 and says nothing about ads. The store owns both decos
    // and has no ads, but not club 2.
    const RestoreData both = store.GetCompareRestoredData(
        RestoreData{.ClubData = {{{2, true, "0", 4}}}, .DecoData = {{{1, true}, {2, false}}}});

    EXPECT_FALSE(findEntry(both.ClubData.m_clubs, 2)->m_isBuy);
    // The box level comes over from the other side even though the club does not, so a level is
    // not treated as a purchase.
    EXPECT_EQ(findEntry(both.ClubData.m_clubs, 2)->m_goldBoxLevel, 4);
    EXPECT_TRUE(findEntry(both.DecoData.m_decos, 1)->m_isBuy);
    EXPECT_FALSE(findEntry(both.DecoData.m_decos, 2)->m_isBuy);
    // Left out on the other side, it counts as not bought, so the store's own purchase is not
    // enough.
    EXPECT_FALSE(both.IsNoAds);
    // The overload for text answers with JSON, or with nothing if the text cannot be parsed.
    EXPECT_EQ(store.GetCompareRestoredData("{"), std::nullopt);
    EXPECT_EQ(store.GetCompareRestoredData(""), Json::write(both));
}

} // namespace

} // namespace Glimmerstep
