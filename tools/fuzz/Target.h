#pragma once

#include "tools/autoplay/Session.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Glimmerstep::Fuzz {

/// One way by which outside data enters the game. All inputs go to the same run, which has booted to the login screen.
class Target {
public:
    Target();
    virtual ~Target() = default;

    /// Sound inputs for the fuzzer to start from.
    virtual std::vector<std::string> seeds() = 0;
    /// Throws when the game breaks a promise or logs an error.
    void run(std::string_view input);

protected:
    /// For data that the game refuses with an error line. An exception that escapes into the frame still counts.
    static void allowErrorLines();
    static void require(bool isKept, const char* promise);
    static std::string encipher(std::string_view text);
    static std::string decipher(std::string_view text);
    /// Takes the first line off `text`.
    static std::string_view takeLine(std::string_view& text);

    /// What every web request is answered with, in the next frame.
    std::string m_webReply;
    Autoplay::Session m_game;

private:
    virtual void feed(std::string_view input) = 0;
};

std::unique_ptr<Target> makeTableTarget();
std::unique_ptr<Target> makeStageTarget();
std::unique_ptr<Target> makeBoardTarget();
std::unique_ptr<Target> makeRecordTarget();
std::unique_ptr<Target> makeCloudTarget();
std::unique_ptr<Target> makeReplyTarget();
std::unique_ptr<Target> makeStorePageTarget();

} // namespace Glimmerstep::Fuzz
