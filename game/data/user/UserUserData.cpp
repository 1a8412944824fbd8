/*
 * Manages the player's gold, hearts and stars. The public methods check the amount, then a private
 * change method stores the new balance, signals old and new values, posts refreshes to the windows
 * and saves. Gold is worked on as a BigInt and turned into text only for the save record. Held
 * gold is a separate sum in the preferences: it has left the balance but can still be returned.
 */
#include "game/data/user/UserUserData.h"

#include "framework/core/Console.h"
#include "framework/core/Culture.h"
#include "game/data/save/UserSerialize.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/Counters.h"
#include "game/data/user/User.h"
#include "game/foundation/messages/RefreshMessages.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

namespace Glimmerstep {

namespace {

void tell(BalanceChange::eKind kind, const BigInt& before, const BigInt& after) {
    User::Instance().balances().changed.emit({.kind = kind, .before = before, .after = after});
}

} // namespace

void UserUserData::SetData(const UserData::Data& data) {
    // The check keeps the whole record from being written out as JSON when debug output is off.
    if (Console::isActive(Console::eLevel::Debug))
        Console::debug("data : {0}", Json::write(data));
    Console::debug("dataGold : {0}", data.m_gold);
    m_data = data;
    m_gold = BigInt::parse(data.m_gold);
    m_isGoldBoosting = false;
}

// Works on a copy, so the gold text in m_data stays as it was loaded; m_gold is the value to read.
// A gold boost never outlives a session: it is saved as false and cleared on load.
void UserUserData::SaveData() const {
    UserData::Data data = m_data;
    data.m_gold = m_gold.toString();
    data.m_isGoldBoosting = false;
    UserSerialize().SetData<UserData>(data);
}

void UserUserData::IncreaseGold(const BigInt& gold) {
    if (gold > 0)
        changeGold(m_gold + gold);
}

// An amount above the balance is refused whole, not cut down to what is there.
void UserUserData::DecreaseGold(const BigInt& gold) {
    if (gold > 0 && IsDecreaseGold(gold))
        changeGold(m_gold - gold);
}

namespace {
constexpr std::string_view kHeldGoldKey = "HeldGold";
} // namespace

// A missing entry or text that is no number counts as nothing held.
BigInt UserUserData::heldGold() {
    return BigInt::tryParse(platform().preferences().getString(kHeldGoldKey, "0")).value_or(BigInt(0));
}

// A sum of 0 removes the key instead of storing "0", so no entry remains when nothing is held.
void UserUserData::setHeldGold(const BigInt& gold) {
    Platform::Preferences& preferences = platform().preferences();
    if (gold > 0)
        preferences.setString(kHeldGoldKey, gold.toString());
    else if (preferences.hasKey(kHeldGoldKey))
        preferences.deleteKey(kHeldGoldKey);
}

// Moves gold out of the balance: with 100, holding 30 leaves 70 to spend and 30 held.
void UserUserData::holdGold(const BigInt& gold) {
    // Checked before anything is written: DecreaseGold refuses silently, and the held sum would
    // then have grown without the balance shrinking.
    if (gold <= 0 || !IsDecreaseGold(gold))
        return;
    // Must live until the end of the method to span both steps; one without the other would double
    // the gold or lose it.
    const Platform::Preferences::Batch whole(platform().preferences());
    setHeldGold(heldGold() + gold);
    DecreaseGold(gold);
}

// Stops at zero: releasing 50 of 30 held leaves none.
void UserUserData::releaseHeldGold(const BigInt& gold) {
    const BigInt held = heldGold();
    setHeldGold(held > gold ? held - gold : BigInt(0));
}

// The full amount is credited whatever was held, so callers must pass no more than heldGold.
void UserUserData::returnHeldGold(const BigInt& gold) {
    const Platform::Preferences::Batch whole(platform().preferences());
    releaseHeldGold(gold);
    IncreaseGold(gold);
}

// The balance stays as it is, because holdGold already took the amount from it.
void UserUserData::spendHeldGold(const BigInt& gold) {
    releaseHeldGold(gold);
    platform().preferences().flushSoon();
}

void UserUserData::returnAllHeldGold() {
    if (const BigInt held = heldGold(); held > 0)
        returnHeldGold(held);
}

// The new balance is in place before the signal and the messages, so their receivers can read it;
// saving comes last.
void UserUserData::changeGold(BigInt gold) {
    const BigInt old = std::exchange(m_gold, std::move(gold));
    tell(BalanceChange::eKind::Gold, old, m_gold);
    postMsg<MsgLobbyTopRefresh>(eCountType::Gold, old, m_gold);
    postMsg<MsgLobbyBottomRefresh>();
    postMsg<MsgLobbyShopWindowRefresh>();
    postMsg<MsgStageWindowGoodsRefresh>(eCountType::Gold, old, m_gold);
    postMsg<MsgItemShopWindowRefresh>();
    postMsg<MsgWorldMapBottomRefresh>();
    SaveData();
}

int UserUserData::MaxHeart() {
    return tables().getCommonIntValue(eCommon::MaxHeart);
}

// With a maximum of 5, gaining 3 hearts at 4 gives 5.
void UserUserData::IncreaseHeart(int heart) {
    Console::debug("[Increase Heart] : {0}", heart);
    if (heart > 0)
        changeHeart(countUp(Heart(), heart, MaxHeart()));
}

void UserUserData::DecreaseHeart(int heart) {
    if (heart > 0)
        changeHeart(countDown(Heart(), heart));
}

// Gains and losses both ask for a check of the heart charge.
void UserUserData::changeHeart(int heart) {
    const int old = std::exchange(m_data.m_heart, heart);
    tell(BalanceChange::eKind::Heart, old, heart);
    postMsg<MsgLobbyTopRefresh>(eCountType::Heart, old, heart);
    postMsg<MsgStageWindowGoodsRefresh>(eCountType::Heart, old, heart);
    postMsg<MsgCheckHeartCharge>();
    SaveData();
}

void UserUserData::IncreaseStar(int star) {
    if (star > 0)
        changeStar(countUp(Star(), star));
}

void UserUserData::DecreaseStar(int star) {
    if (star <= 0)
        return;
    Console::debug("[starcount] : {0}", Star() - star);
    changeStar(countDown(Star(), star));
}

void UserUserData::changeStar(int star) {
    const int old = std::exchange(m_data.m_star, star);
    tell(BalanceChange::eKind::Star, old, star);
    postMsg<MsgLobbyTopRefresh>(eCountType::Star, old, star);
    postMsg<MsgLobbyBottomRefresh>();
    postMsg<MsgLobbyShopWindowRefresh>();
    SaveData();
}

DateTime UserUserData::fileSaveTime() const {
    return Culture::requireDateTime(m_data.m_fileSaveTime);
}

// Stored in the invariant format, so that the text does not depend on the device's language.
void UserUserData::setFileSaveTime(DateTime time) {
    change(m_data.m_fileSaveTime, Culture::formatInvariantDateTime(time));
}

} // namespace Glimmerstep
