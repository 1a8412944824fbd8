/*
 * Loads made-up saves over a known player and checks that the game either plays on from them or
 * refuses them without loss. The constructor plays a little and keeps the stored texts. Each input
 * that is tried first goes back to those texts and to one fixed time, then reads its save into a
 * store, and playOn hands that store to the live game.
 */
#include "game/club/scheduler/GameSchedulerManager.h"
#include "game/data/save/UserSerialize.h"
#include "game/data/user/User.h"
#include "platform/Preferences.h"
#include "platform/Services.h"
#include "tools/fuzz/Target.h"

namespace Glimmerstep::Fuzz {

namespace {

/// Starts each input from the save of a player who has got some way and has been gone for an hour.
class SaveTarget : public Target {
public:
    SaveTarget() {
        m_game.clearStages(5);
        m_game.setGold(123456);
        User::Instance().userUserData().DecreaseHeart(2);
        m_game.runFor(1);
        GameSceneManager::writeData();
        readStore().WriteAllData();
        // Taken after both writes, as this is the state that every rewind restores.
        m_earlier = storedTexts();
        m_now = wallClock().now() + std::chrono::hours(1);
    }

protected:
    static Platform::Preferences& preferences() { return platform().preferences(); }

    static Platform::Preferences::Values storedTexts() {
        Platform::Preferences::Values texts;
        for (const std::string_view key : eDataKey::Key)
            texts.emplace(key, preferences().getString(key));
        return texts;
    }

    // Reading can also write: a record that cannot be read is put aside in the preferences under
    // its key with `.unreadable` added. Callers look for that key afterwards, even where they drop
    // the store.
    static UserSerialize readStore() {
        UserSerialize store;
        store.ReadAllData();
        return store;
    }

    void rewind() const {
        wallClock().set(m_now);
        // Setting the earlier texts alone would leave behind extra keys, such as an `.unreadable`
        // one from the input before.
        preferences().deleteAll();
        for (const auto& [key, text] : m_earlier)
            preferences().setString(key, text);
    }

    void playOn(UserSerialize& store, bool isCloudData) {
        User& user = User::Instance();
        user.Deserialize(store, isCloudData);
        // The schedulers of the input before are cleared away first, so that those of this store
        // do not join them.
        GameSchedulerManager::Instance().Dispose();
        GameSchedulerManager::Instance().Deserialize(store);
        m_game.stepFrames(2);
        user.CollectAllGold();
        const UserUserData& wallet = user.userUserData();
        require(wallet.Gold() >= 0 && wallet.Heart() >= 0 && wallet.Star() >= 0, "no balance is negative");

        GameSceneManager::writeData();
        // Reads back what was just saved, only so that a record the game cannot read shows up as
        // an `.unreadable` key.
        readStore();
        for (const std::string_view key : eDataKey::Key)
            require(!preferences().hasKey(fmt::format("{}.unreadable", key)), "the game can read what it saves");
    }

    Platform::Preferences::Values m_earlier;

private:
    DateTime m_now;
};

/// An input is a record's key on one line and then its text, in the clear.
class RecordTarget final : public SaveTarget {
public:
    std::vector<std::string> seeds() override {
        std::vector<std::string> seeds;
        for (const auto& [key, text] : m_earlier)
            seeds.push_back(key + '\n' + decipher(text));
        return seeds;
    }

private:
    void feed(std::string_view input) override {
        const std::string_view key = takeLine(input);
        if (!m_earlier.contains(key))
            return;
        // The result is dropped. This tries the decoder on raw input, while the enciphered text
        // below always decodes to something the record reader gets to see.
        decipher(input);
        rewind();
        const std::string text = encipher(input);
        preferences().setString(key, text);
        UserSerialize store = readStore();

        const std::string spareKey = fmt::format("{}.unreadable", key);
        if (preferences().hasKey(spareKey)) {
            // The comparison is with the enciphered text, so the player's record has to be kept
            // exactly as it was stored.
            require(preferences().getString(spareKey) == text, "an unreadable record is kept");
            preferences().deleteKey(spareKey);
            preferences().deleteKey(key);
        } else {
            playOn(store, false);
        }
    }
};

/// An input is a cloud save, which is tried as it stands and enciphered.
class CloudTarget final : public SaveTarget {
public:
    std::vector<std::string> seeds() override {
        // One seed is the save of the player set up above, the other that of an empty store.
        return {readStore().SerializeCloudData(), UserSerialize().SerializeCloudData()};
    }

private:
    void feed(std::string_view input) override {
        rewind();
        UserSerialize store;
        // The enciphered form is tried only when the plain one is refused, and on the same store.
        if (store.SetParseCloudData(input) || store.SetParseCloudData(encipher(input)))
            playOn(store, true);
        else
            require(storedTexts() == m_earlier, "a refused cloud save changes nothing");
    }
};

} // namespace

std::unique_ptr<Target> makeRecordTarget() {
    return std::make_unique<RecordTarget>();
}

std::unique_ptr<Target> makeCloudTarget() {
    return std::make_unique<CloudTarget>();
}

} // namespace Glimmerstep::Fuzz
