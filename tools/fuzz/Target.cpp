/*
 * Gives every fuzz target a running game whose web requests are answered from a string in memory.
 * A run feeds one input and then asks the game for errors, so a target fails through an exception
 * from either step. The helpers for ciphers and lines let targets take input in the clear and
 * store it as the game does.
 */
#include "tools/fuzz/Target.h"

#include "framework/core/Console.h"
#include "framework/tables/AES.h"
#include "game/foundation/GameConstants.h"
#include "game/services/ads/GameAdsManager.h"
#include "platform/Http.h"

#include <stdexcept>
#include <utility>

namespace Glimmerstep::Fuzz {

namespace {

using namespace Platform;

class CannedHttp final : public Http {
public:
    explicit CannedHttp(const std::string& reply) : m_reply(reply) {}

    std::shared_ptr<const HttpTransfer> start(HttpRequest, Callback onDone) override {
        auto transfer = std::make_shared<HttpTransfer>();
        // Only a weak reference is kept, so a caller that lets go of its transfer before the next
        // update gets no callback.
        m_waiting.emplace_back(transfer, std::move(onDone));
        return transfer;
    }

    HttpResponse perform(const HttpRequest&) override { return {.status = 200, .body = m_reply}; }

    void update() override {
        // The list is emptied before the callbacks run. A request started by a callback therefore
        // waits for the next update and does not disturb this loop.
        for (const auto& [held, onDone] : std::exchange(m_waiting, {})) {
            if (const auto transfer = held.lock()) {
                *transfer = {.isDone = true, .progress = 1, .response = perform({})};
                if (onDone)
                    onDone(transfer->response);
            }
        }
    }

private:
    // A reference, so that a reply changed between inputs is what the next request gets. The
    // string must outlive this object.
    const std::string& m_reply;
    std::vector<std::pair<std::weak_ptr<HttpTransfer>, Callback>> m_waiting;
};

Services::Parts makeParts(const std::string& webReply, DesktopOptions options) {
    options.throwAwayPreferences = true;
    Services::Parts parts = makeDesktopParts(options);
    parts.http = std::make_unique<CannedHttp>(webReply);
    return parts;
}

} // namespace

// Without std::cref the binding would hold a copy of the reply, and later changes to m_webReply
// would not reach the web requests.
Target::Target() : m_game(1, "en_US", std::bind_front(makeParts, std::cref(m_webReply))) {
    m_game.skipLessons();
    GameAdsManager::Instance().noAds();
}

void Target::run(std::string_view input) {
    feed(input);
    m_game.requireNoErrors();
}

void Target::allowErrorLines() {
    Console::setLevel(Console::eLevel::Off);
}

void Target::require(bool isKept, const char* promise) {
    if (!isKept)
        throw std::logic_error(fmt::format("Broken promise: {}", promise));
}

std::string Target::encipher(std::string_view text) {
    return AES::Encode(text, GameConstants::AES_IV(), GameConstants::AES_KEY());
}

std::string Target::decipher(std::string_view text) {
    return AES::Decode(text, GameConstants::AES_IV(), GameConstants::AES_KEY());
}

// Cuts the first line off the text and drops its line break: "ab\ncd" gives "ab" and leaves "cd".
// Without a break the whole text is the line and nothing is left. The line points into the
// caller's buffer and copies nothing.
std::string_view Target::takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

} // namespace Glimmerstep::Fuzz
