#include "game/data/save/UserSerialize.h"

#include "engine/core/Runtime.h"
#include "framework/core/Console.h"
#include "framework/tables/AES.h"
#include "game/data/save/SaveHealth.h"
#include "game/data/save/StoredBody.h"
#include "game/foundation/GameConstants.h"
#include "platform/Preferences.h"
#include "platform/Services.h"

namespace Glimmerstep {
namespace {

/// The cloud save: one member per record, named after the record but for the tutorials.
struct GoogleCloudData {
    Glimmerstep::StageData::Data StageData;
    Glimmerstep::ClubData::Data ClubData;
    Glimmerstep::DancerData::Data DancerData;
    Glimmerstep::DecoData::Data DecoData;
    Glimmerstep::ItemData::Data ItemData;
    Glimmerstep::UserData::Data UserData;
    Glimmerstep::RouletteData::Data RouletteData;
    Glimmerstep::ScheduleWorkData::Data ScheduleWorkData;
    Glimmerstep::CouponData::Data CouponData;
    Glimmerstep::TutorialData::Data TutorialData;
    JSON_FIELDS(StageData, ClubData, DancerData, DecoData, ItemData, UserData, RouletteData, ScheduleWorkData,
                CouponData, TutorialData)

    template <class Record>
    auto& bodyOf(const Record&) {
        return std::get<typename Record::Data&>(std::tie(StageData, ClubData, DancerData, DecoData, ItemData, UserData,
                                                         RouletteData, ScheduleWorkData, CouponData, TutorialData));
    }
};

/// The text of one record in the members of a cloud save; null when it lacks the record.
const std::string* recordText(const std::map<std::string, std::string, std::less<>>& members, eDataKeyIndex key) {
    const std::string_view name =
        key == eDataKeyIndex::Tutorial ? "TutorialData" : eDataKey::Key[static_cast<std::size_t>(key)];
    const auto found = members.find(name);
    return found != members.end() ? &found->second : nullptr;
}

Platform::Preferences& preferences() {
    return platform().preferences();
}

std::string_view keyText(eDataKeyIndex key) {
    return eDataKey::Key[static_cast<std::size_t>(key)];
}

std::string encipher(std::string_view text) {
    return AES::Encode(text, GameConstants::AES_IV(), GameConstants::AES_KEY());
}

std::string decipher(std::string_view text) {
    return AES::Decode(text, GameConstants::AES_IV(), GameConstants::AES_KEY());
}

/// Never overwrites a different text that was kept before, and keeps and tells of one text only once.
void keepUnreadable(std::string_view key, const std::string& text) {
    std::string spareKey = fmt::format("{}.unreadable", key);
    for (int number = 2; preferences().getString(spareKey, text) != text; ++number)
        spareKey = fmt::format("{}.unreadable{}", key, number);
    if (preferences().hasKey(spareKey))
        return;
    preferences().setString(spareKey, text);
    Console::warning("The saved {0} cannot be read whole; it is kept as {1}", key, spareKey);
    SaveHealth::instance().keptCopy(
        preferences().location().empty() ? spareKey : fmt::format("{0} ({1})", preferences().location(), spareKey));
}

/// What a stored or uploaded text holds, over today's defaults.
template <class Body>
struct ReadBody {
    /// Nothing when the text has less than the members asked for, or a value of the wrong kind.
    std::optional<Body> body;
    /// Whether list entries that could not be placed were left out of it.
    bool hasDroppedEntries = false;
};

template <class Body>
ReadBody<Body> readBody(std::string_view json, const Body& defaults, StoredBody::eCoverage least) {
    const std::optional<StoredBody> body = StoredBody::layOver(json, Json::write(defaults));
    if (!body || body->coverage < least)
        return {};
    return {Json::tryRead<Body>(body->json), body->hasDroppedEntries};
}

template <class Record>
typename Record::Data defaultsOf() {
    Record record;
    record.Initialize();
    return record.m_data;
}

template <class Record>
ReadBody<typename Record::Data> readBody(std::string_view json, StoredBody::eCoverage least) {
    return readBody(json, defaultsOf<Record>(), least);
}

/// Nothing unless the text has every member, for a missing list would take every purchase away.
std::optional<RestoreData> readRestoreData(std::string_view json) {
    const RestoreData defaults{.ClubData = defaultsOf<ClubData>(), .DecoData = defaultsOf<DecoData>()};
    return readBody(json, defaults, StoredBody::eCoverage::Whole).body;
}

void writeText(eDataKeyIndex key, std::string_view json) {
    preferences().setString(keyText(key), encipher(json));
}

void reportFlush(bool isStored) {
    if (Runtime::exists())
        SaveHealth::instance().flushed(isStored);
}

Platform::Preferences& watchedPreferences() {
    preferences().watchFlushes(reportFlush);
    return preferences();
}

/// Has everything that was handed to the preferences on disk now.
bool flush() {
    return watchedPreferences().flush();
}

/// At once, or with whatever else the player's action or the frame changes.
void flushSoon() {
    watchedPreferences().flushSoon();
}

/// Hands the record to the preferences, for the next flush.
template <class Record>
void stage(const Record& record) {
    writeText(Record::kKey, Json::write(record.m_data));
}

/// Merges the stored body onto the defaults and hands the result to the preferences. False when nothing was stored.
/// A text that cannot be read whole is first kept under another key; the record is then written anew from what could
/// be read of it, or from its defaults, so that the next read finds it whole. A record with none of its members holds
/// none of the player's progress either.
template <class Record>
bool readStored(Record& record) {
    const std::string_view key = keyText(Record::kKey);
    if (!preferences().hasKey(key))
        return false;
    const std::string text = preferences().getString(key);
    const auto read = readBody<Record>(decipher(text), StoredBody::eCoverage::Part);
    if (!read.body || read.hasDroppedEntries)
        keepUnreadable(key, text);
    if (read.body)
        record.SetData(*read.body);
    stage(record);
    return true;
}

/// Puts the records' texts back as they were when it was made.
class StoredTexts {
public:
    StoredTexts() {
        for (const std::string_view key : eDataKey::Key)
            if (preferences().hasKey(key))
                m_texts.emplace(key, preferences().getString(key));
    }

    void restore() const {
        for (const std::string_view key : eDataKey::Key)
            preferences().deleteKey(key);
        for (const auto& [key, text] : m_texts)
            preferences().setString(key, text);
    }

private:
    Platform::Preferences::Values m_texts;
};

} // namespace

template <class Visitor>
void UserSerialize::forEachRecord(Visitor visit) {
    std::apply([&]<class... Records>(std::optional<Records>&...) { (visit(CheckData<Records>()), ...); }, m_records);
}

template <class Visitor>
void UserSerialize::visitRecord(eDataKeyIndex key, Visitor visit) {
    std::apply(
        [&]<class... Records>(std::optional<Records>&...) {
            ((Records::kKey == key ? visit(CheckData<Records>()) : void()), ...);
        },
        m_records);
}

void UserSerialize::ReadData(eDataKeyIndex key) {
    visitRecord(key, [](auto& record) {
        if (readStored(record))
            flushSoon();
    });
}

void UserSerialize::ReadAllData() {
    forEachRecord([](auto& record) { readStored(record); });
    flushSoon();
}

void UserSerialize::WriteData(eDataKeyIndex key) {
    visitRecord(key, [](const auto& record) { stage(record); });
    flushSoon();
}

void UserSerialize::WriteAllData() {
    stageAllData();
    flushSoon();
}

void UserSerialize::stageAllData() {
    forEachRecord([](const auto& record) { stage(record); });
}

std::string UserSerialize::GetParseCloudDataToByte() {
    return encipher(SerializeCloudData());
}

bool UserSerialize::SetParseCloudData(std::string_view bytes) {
    return DeserializeCloudData(decipher(bytes));
}

std::string UserSerialize::SerializeCloudData() {
    GoogleCloudData cloud;
    forEachRecord([&](const auto& record) { cloud.bodyOf(record) = record.m_data; });
    return Json::write(cloud);
}

bool UserSerialize::DeserializeCloudData(std::string_view json) {
    const auto members = StoredBody::members(json);
    UserSerialize loaded;
    bool isWhole = members.has_value();
    loaded.forEachRecord([&]<class Record>(Record& record) {
        const std::string* text = members ? recordText(*members, Record::kKey) : nullptr;
        // A save that some fault emptied would otherwise replace the player's progress with the tables' defaults.
        const auto body = text ? readBody<Record>(*text, StoredBody::eCoverage::Whole).body : std::nullopt;
        if (body)
            record.SetData(*body);
        else
            isWhole = false;
    });
    if (!isWhole)
        return false;

    const StoredTexts before;
    loaded.stageAllData();
    if (!flush()) {
        before.restore();
        return false;
    }
    *this = std::move(loaded);
    return true;
}

void UserSerialize::SetRestoreData(const RestoreData& loadData) {
    const Platform::Preferences::Batch whole(preferences());
    SetData<ClubData>(loadData.ClubData);
    SetData<DecoData>(loadData.DecoData);
    UserData::Data user = CheckData<UserData>().m_data;
    user.m_isNoAds = loadData.IsNoAds;
    SetData<UserData>(user);
}

bool UserSerialize::SetRestoreData(std::string_view json) {
    const std::optional<RestoreData> loadData = readRestoreData(json);
    if (loadData)
        SetRestoreData(*loadData);
    return loadData.has_value();
}

std::optional<std::string> UserSerialize::GetCompareRestoredData(std::string_view json) {
    const std::optional<RestoreData> loadData = json.empty() ? std::nullopt : readRestoreData(json);
    if (!json.empty() && !loadData)
        return std::nullopt;
    return Json::write(GetCompareRestoredData(loadData));
}

RestoreData UserSerialize::GetCompareRestoredData(const std::optional<RestoreData>& loadData) {
    ClubData::Data& clubs = CheckData<ClubData>().m_data;
    DecoData::Data& decos = CheckData<DecoData>().m_data;
    bool& isNoAds = CheckData<UserData>().m_data.m_isNoAds;
    if (loadData) {
        for (const ClubData::Club& restored : loadData->ClubData.m_clubs)
            if (ClubData::Club* club = findEntry(clubs.m_clubs, restored.m_idx)) {
                club->m_isBuy &= restored.m_isBuy;
                club->m_goldBoxLevel = std::max(club->m_goldBoxLevel, restored.m_goldBoxLevel);
            }
        for (const DecoData::Deco& restored : loadData->DecoData.m_decos)
            if (DecoData::Deco* deco = findEntry(decos.m_decos, restored.m_idx))
                deco->m_isBuy &= restored.m_isBuy;
        isNoAds &= loadData->IsNoAds;
    }
    return {clubs, decos, isNoAds};
}

} // namespace Glimmerstep
