#include "framework/social/SocialFaceBook.h"

#include "engine/core/Time.h"
#include "framework/core/Console.h"

namespace Zumbrel {

void SocialFaceBook::login(LoginCallback callback) {
    Console::assertThat(callback != nullptr);
    SocialPlatform::login(std::move(callback));
}

void SocialFaceBook::initCompleteCallback() {
    Console::debug(
        "FaceBook OnInitComplete() status : {0}, LastResponse {1}, logMessage {2}", "Success - Check log for details",
        "Success Response: OnInitComplete Called\n",
        fmt::format("OnInitCompleteCalled IsLoggedIn='{0}' IsInitialized='{1}'", isLoggedIn(), isInitialized()));
    if (m_initCallback)
        m_initCallback(isInitialized(), isLoggedIn());
}

void SocialFaceBook::hideAppCallback(bool isGameShown) {
    Console::debug("FaceBook overlay changed, isGameShown {0}", isGameShown);
    frameTime().setScale(isGameShown ? 1.0f : 0.0f);
}

} // namespace Zumbrel
