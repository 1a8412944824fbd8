#pragma once

#include "framework/encoding/Json.h"
#include "game/foundation/eLanguage.h"

#include <string>
#include <vector>

namespace Glimmerstep {

/// What the game's makers tune without touching code, from "Settings/GameSettings". Times are in seconds.
struct GameSettings {
    /// Loads the settings on first use. When they are missing or malformed it throws a Platform::StartupError.
    static GameSettings& instance();

    struct App {
        /// Chooses the device's language. Call it before the String table is loaded.
        void setLanguage();

        eLanguage language = eLanguage::En;
        std::string privacyUrl;
        std::string facebookLikeUrl;
        JSON_FIELDS(language, privacyUrl, facebookLikeUrl)
    };

    struct Social {
        int limitRankFriendCount = 9;
        int limitFacebookFriendCount = 30;
        JSON_FIELDS(limitRankFriendCount, limitFacebookFriendCount)
    };

    struct Services {
        /// The store's listing page, which the version check reads. Without one it asks nobody.
        std::string storeListingUrl;
        std::string analyticsUserId;
        /// Devices that get sample adverts.
        std::vector<std::string> adTestDevices;
        JSON_FIELDS(storeListingUrl, analyticsUserId, adTestDevices)
    };

    struct Block {
        float swapTime = 0.5f;
        float dropTime = 0.2f;
        float railMoveTime = 0.5f;
        JSON_FIELDS(swapTime, dropTime, railMoveTime)
    };

    struct FieldStateMachine {
        float dropEndDelay = 0.5f;
        float matchingTime = 0.3f; ///< Between the end of a swap and its first match.
        JSON_FIELDS(dropEndDelay, matchingTime)
    };

    struct Pool {
        struct Data {
            std::string resPath;
            int initCount = 0;
            int maxCount = -1; ///< Negative is no cap.
            JSON_FIELDS(resPath, initCount, maxCount)
        };

        std::vector<Data> datas;
        JSON_FIELDS(datas)
    };

    struct Msg {
        int oneTimeProcessCount = 10; ///< Messages run in one frame.
        JSON_FIELDS(oneTimeProcessCount)
    };

    /// The friend-ranking server.
    struct RealServer {
        enum class eType { Development = 0, Staging = 1, Production = 2 };

        struct Url {
            std::string development;
            std::string staging;
            std::string production;
            JSON_FIELDS(development, staging, production)
        };

        struct Crypt {
            bool enable = false;
            std::string iv;
            std::string key;
            JSON_FIELDS(enable, iv, key)
        };

        /// The address of `type` in a debug build, and always production's otherwise.
        const std::string& getUrl() const;

        eType type = eType::Development;
        Url url;
        Crypt crypt;
        JSON_FIELDS(type, url, crypt)
    };

    /// Enciphers the tables and every save, as Base64 texts. With another key, existing saves cannot be read.
    struct Cipher {
        std::string key;
        std::string iv;
        JSON_FIELDS(key, iv)
    };

    float assistantDelayTime = 0; ///< How long the player may think before a hint shows.
    App app;
    Social social;
    Services services;
    Block block;
    FieldStateMachine fieldStateMachine;
    Pool pool;
    Msg msg;
    int blockOverlapLimitCount = 5;
    RealServer realServer;
    Cipher cipher;
    JSON_FIELDS(assistantDelayTime, app, social, services, block, fieldStateMachine, pool, msg, blockOverlapLimitCount,
                realServer, cipher)
};

} // namespace Glimmerstep
