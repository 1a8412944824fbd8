#pragma once

#include "game/data/save/Records.h"
#include "game/foundation/Glimmerstep.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace Glimmerstep {

namespace eDataKey {
/// The preference key of each record, by `eDataKeyIndex`.
inline constexpr std::array<std::string_view, 10> Key = {"StageData",  "ClubData", "DancerData",   "DecoData",
                                                         "ItemData",   "UserData", "RouletteData", "ScheduleWorkData",
                                                         "CouponData", "Tutorial"};
} // namespace eDataKey

/// The purchases that a store can give back to a player on a new device.
struct RestoreData {
    Glimmerstep::ClubData::Data ClubData;
    Glimmerstep::DecoData::Data DecoData;
    bool IsNoAds = false;
    JSON_FIELDS(ClubData, DecoData, IsNoAds)
};

/// Moves the player's records between memory and the preferences, where each is one enciphered JSON text, or the
/// cloud, where all ten travel as one. A store is made for one task and dropped; a save is
///
///     UserSerialize().SetData<ClubData>(body);
///
/// A write reaches the disk at once, but while a `Platform::Preferences::Batch` is open (every frame holds one) it
/// waits for the end of the outermost, so that the records that one action changes are stored in one transaction.
class UserSerialize {
public:
    /// The record's body; its defaults when the store has not read or been given it.
    template <UserSerializeData Record>
    const typename Record::Data& GetData() {
        return CheckData<Record>().m_data;
    }

    /// Merges the body into the record and writes it.
    template <UserSerializeData Record>
    void SetData(const typename Record::Data& data) {
        CheckData<Record>().SetData(data);
        WriteData(Record::kKey);
    }

    /// Reads the stored record, merges it onto today's defaults and writes it back. A record that is not stored keeps
    /// its defaults, unwritten. The text of one that cannot be read whole (damaged, or with list entries that cannot
    /// be placed) is first kept under its key plus ".unreadable", once; what could be read of it, or else its
    /// defaults, is written in its place.
    void ReadData(eDataKeyIndex key);
    void ReadAllData();
    void WriteData(eDataKeyIndex key);
    void WriteAllData();
    /// Forgets every record that the store has read or been given.
    void Dispose() { m_records = {}; }

    /// The cloud save: all ten records as enciphered text.
    std::string GetParseCloudDataToByte();
    /// Replaces all ten records, here and on disk, by those of a cloud save. When it is damaged, lacks a record or
    /// cannot be written, nothing changes and the result is false.
    [[nodiscard]] bool SetParseCloudData(std::string_view bytes);
    /// The same two, in plain JSON.
    std::string SerializeCloudData();
    std::string GetParseCloudDataToString() { return SerializeCloudData(); }
    [[nodiscard]] bool DeserializeCloudData(std::string_view json);

    /// Takes restored purchases in, and writes the three records that hold them in one transaction.
    void SetRestoreData(const RestoreData& loadData);
    /// False, with nothing changed, when the text is no whole `RestoreData`.
    [[nodiscard]] bool SetRestoreData(std::string_view json);
    /// This store's purchases, less those that `loadData` does not have too. Its own records change with them, but
    /// are not written.
    RestoreData GetCompareRestoredData(const std::optional<RestoreData>& loadData);
    /// The same in JSON, where an empty text is no `RestoreData`. Nothing, with nothing changed, when the text is
    /// neither empty nor a whole `RestoreData`.
    std::optional<std::string> GetCompareRestoredData(std::string_view json);

private:
    template <class... Records>
    using Slots = std::tuple<std::optional<Records>...>;

    template <UserSerializeData Record>
    Record& CheckData() {
        auto& record = std::get<std::optional<Record>>(m_records);
        if (!record)
            record.emplace().Initialize();
        return *record;
    }
    template <class Visitor>
    void forEachRecord(Visitor visit);
    template <class Visitor>
    void visitRecord(eDataKeyIndex key, Visitor visit);
    /// Hands every record to the preferences, for the next flush.
    void stageAllData();

    Slots<StageData, ClubData, DancerData, DecoData, ItemData, UserData, RouletteData, ScheduleWorkData, CouponData,
          TutorialData>
        m_records;
};

} // namespace Glimmerstep
