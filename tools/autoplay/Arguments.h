#pragma once

#include <map>
#include <span>
#include <string>

namespace Glimmerstep::Autoplay {

/// The "--name value" pairs of a command line. Whatever is wrong with them throws std::invalid_argument.
class Arguments {
public:
    explicit Arguments(std::span<char* const> words);

    std::string takeText(const std::string& name, std::string fallback = "");
    /// A whole number from 0 up.
    int takeNumber(const std::string& name, int fallback);
    /// Refuses the options that nobody has taken.
    void finish() const;

private:
    std::map<std::string, std::string> m_options;
};

} // namespace Glimmerstep::Autoplay
