#pragma once

#include "framework/encoding/Json.h"
#include "game/data/eScheduler.h"

#include <algorithm>
#include <concepts>
#include <string>
#include <vector>

namespace Glimmerstep {

/// The saved records, in the order of every operation on all of them.
enum class eDataKeyIndex {
    StageData,
    ClubData,
    DancerData,
    DecoData,
    ItemData,
    UserData,
    RouletteData,
    ScheduleWorkData,
    CouponData,
    Tutorial,
};

/// A saved record. Its body, `Data`, is what is stored; the fields' names and order are the save format. `Initialize`
/// fills the body with the defaults that the tables give, and `SetData` then takes another body in: lists are merged
/// by id, and whatever no play could have stored is brought into range. Gold is decimal text, and dates are in
/// `Culture`'s invariant form.
template <class Record>
concept UserSerializeData = requires(Record record) {
    { Record::kKey } -> std::convertible_to<eDataKeyIndex>;
    record.Initialize();
    record.SetData(record.m_data);
};

struct StageData {
    static constexpr eDataKeyIndex kKey = eDataKeyIndex::StageData;
    static constexpr int kMaxStar = 3;

    struct Stage {
        int m_idx = 0;
        int m_star = 0;
        bool m_stageClear = false;
        int m_score = 0;
        bool m_isShowAdsGetStar = false;
        JSON_FIELDS(m_idx, m_star, m_stageClear, m_score, m_isShowAdsGetStar)
    };
    struct Data {
        std::vector<Stage> m_stages;
        JSON_FIELDS(m_stages)
    };

    void Initialize();
    void SetData(const Data& data);
    Data m_data;
};

struct ClubData {
    static constexpr eDataKeyIndex kKey = eDataKeyIndex::ClubData;

    struct Club {
        int m_idx = 0;
        bool m_isBuy = false;
        std::string m_curGold;
        int m_goldBoxLevel = 0;
        JSON_FIELDS(m_idx, m_isBuy, m_curGold, m_goldBoxLevel)
    };
    struct Data {
        std::vector<Club> m_clubs;
        JSON_FIELDS(m_clubs)
    };

    void Initialize();
    void SetData(const Data& data);
    Data m_data;
};

struct DancerData {
    static constexpr eDataKeyIndex kKey = eDataKeyIndex::DancerData;

    struct Dancer {
        int m_idx = 0;
        bool m_isBuy = false;
        int m_level = 0;
        JSON_FIELDS(m_idx, m_isBuy, m_level)
    };
    struct Data {
        std::vector<Dancer> m_dancers;
        JSON_FIELDS(m_dancers)
    };

    void Initialize();
    void SetData(const Data& data);
    Data m_data;
};

struct DecoData {
    static constexpr eDataKeyIndex kKey = eDataKeyIndex::DecoData;

    struct Deco {
        int m_idx = 0;
        bool m_isBuy = false;
        JSON_FIELDS(m_idx, m_isBuy)
    };
    struct Data {
        std::vector<Deco> m_decos;
        JSON_FIELDS(m_decos)
    };

    void Initialize();
    void SetData(const Data& data);
    Data m_data;
};

struct ItemData {
    static constexpr eDataKeyIndex kKey = eDataKeyIndex::ItemData;

    struct Item {
        int m_idx = 0;
        int m_itemCount = 0;
        JSON_FIELDS(m_idx, m_itemCount)
    };
    struct Data {
        std::vector<Item> m_items;
        JSON_FIELDS(m_items)
    };

    void Initialize();
    void SetData(const Data& data);
    Data m_data;
};

struct UserData {
    static constexpr eDataKeyIndex kKey = eDataKeyIndex::UserData;

    struct Data {
        std::string m_gold;
        int m_heart = 0;
        int m_star = 0;
        bool m_isNoAds = false;
        bool m_isOnBgm = true;
        bool m_isOnSE = true;
        std::string m_fileSaveTime;
        std::string m_appVersion;
        int m_highestScore = 0;
        bool m_isGoldBoosting = false;
        bool m_isPurchaseStar = false;
        bool m_isShowIntroMovie = false;
        bool m_isAskReview = false;
        bool m_isGetFBLoginBonus = false;
        bool m_isFirstInstall = false;
        JSON_FIELDS(m_gold, m_heart, m_star, m_isNoAds, m_isOnBgm, m_isOnSE, m_fileSaveTime, m_appVersion,
                    m_highestScore, m_isGoldBoosting, m_isPurchaseStar, m_isShowIntroMovie, m_isAskReview,
                    m_isGetFBLoginBonus, m_isFirstInstall)
    };

    void Initialize();
    void SetData(const Data& data);
    Data m_data;
};

struct RouletteData {
    static constexpr eDataKeyIndex kKey = eDataKeyIndex::RouletteData;

    struct Data {
        int m_rouletteCount = 0;
        std::string m_lastRouletteDay; ///< When the spins are next refilled.
        bool m_isShowAdsRoulette = false;
        bool m_isNotified = false;
        JSON_FIELDS(m_rouletteCount, m_lastRouletteDay, m_isShowAdsRoulette, m_isNotified)
    };

    void Initialize();
    void SetData(const Data& data);
    Data m_data;
};

/// The scheduler's running works. A given list replaces the default one.
struct ScheduleWorkData {
    static constexpr eDataKeyIndex kKey = eDataKeyIndex::ScheduleWorkData;

    struct ScheduleWork {
        int m_idx = 0;
        std::string m_startTime;
        eScheduler m_scheduler = eScheduler::Dancer;
        JSON_FIELDS(m_idx, m_startTime, m_scheduler)
    };
    struct Data {
        std::vector<ScheduleWork> m_scheduleWorks;
        JSON_FIELDS(m_scheduleWorks)
    };

    void Initialize();
    void SetData(const Data& data);
    Data m_data;
};

/// The redeemed codes. Given ones are appended.
struct CouponData {
    static constexpr eDataKeyIndex kKey = eDataKeyIndex::CouponData;

    struct Data {
        std::vector<std::string> useCoupons;
        JSON_FIELDS(useCoupons)
    };

    void Initialize();
    void SetData(const Data& data);
    Data m_data;
};

struct TutorialData {
    static constexpr eDataKeyIndex kKey = eDataKeyIndex::Tutorial;

    struct Tutorial {
        int m_id = 0;
        bool m_isClear = false;
        JSON_FIELDS(m_id, m_isClear)
    };
    struct Data {
        std::vector<Tutorial> m_tutorials;
        JSON_FIELDS(m_tutorials)
    };

    void Initialize();
    void SetData(const Data& data);
    Data m_data;
};

template <class Entry>
int entryId(const Entry& entry) {
    return entry.m_idx;
}

inline int entryId(const TutorialData::Tutorial& entry) {
    return entry.m_id;
}

/// The entry of a record's list that has that id, or null.
template <class Entries>
auto* findEntry(Entries& entries, int id) {
    const auto found = std::ranges::find_if(entries, [id](const auto& entry) { return entryId(entry) == id; });
    return found != entries.end() ? &*found : nullptr;
}

/// One field of that entry; 0 or false when there is no such entry.
template <class Entry, class Field>
Field entryField(const std::vector<Entry>& entries, int id, Field Entry::*field) {
    const Entry* entry = findEntry(entries, id);
    return entry ? entry->*field : Field();
}

} // namespace Glimmerstep
