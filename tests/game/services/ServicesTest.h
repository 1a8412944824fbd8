#pragma once

#include "game/data/StringHelper.h"
#include "game/foundation/messages/GameSignals.h"
#include "tests/support/game/GameTest.h"

namespace Glimmerstep {

/// The game on its login screen, with service screens that the test answers in place of the drawn ones.
class ServicesTest : public GameTest {
protected:
    using Screen = Testing::ScriptedScreens::Screen;

    explicit ServicesTest(Player player = Player::Returning) : GameTest(player) {
        if (player != Player::NotBooted)
            takeOverScreens();
    }

    /// Needed again after every boot.
    void takeOverScreens() {
        platform().screenSlot().screens = &screens;
        gameSignals().openMessageWindow.connect(
            listener, [this](const MessageWindowRequest& request) { m_messages.push_back(request.desc); });
    }

    /// What the message window has been asked to say since the last call.
    std::vector<std::string> takeMessages() { return std::exchange(m_messages, {}); }
    static auto says(eString text) { return testing::ElementsAre(StringHelper::get(text)); }
    void setOnline(bool isOnline) { testPlatform.device().isInternetReachable = isOnline; }

    Testing::OutsideServices& outside = testPlatform.outside();
    Testing::ScriptedScreens& screens = testPlatform.screens();

private:
    std::vector<std::string> m_messages;
};

} // namespace Glimmerstep
