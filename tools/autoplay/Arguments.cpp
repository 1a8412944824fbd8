/*
 * Reads the command line into a map of names and values, from which each command takes the options
 * it knows. Taking removes an option, so finish must come after all the takes: what is left then
 * is unknown to the command.
 */
#include "tools/autoplay/Arguments.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace Glimmerstep::Autoplay {

Arguments::Arguments(std::span<char* const> words) {
    for (std::size_t i = 0; i < words.size(); i += 2) {
        const std::string_view option = words[i];
        if (!option.starts_with("--") || i + 1 == words.size())
            throw std::invalid_argument(fmt::format("expected --name and a value at {}", option));
        // A repeated option keeps its last value.
        m_options[std::string(option.substr(2))] = words[i + 1];
    }
}

std::string Arguments::takeText(const std::string& name, std::string fallback) {
    auto option = m_options.extract(name);
    return option ? std::move(option.mapped()) : std::move(fallback);
}

// The fallback passes through the same parsing, so it must not be negative either. from_chars
// stops at the first character that is no digit, so "5x" is refused by the check on end; an empty
// text or a number too large for int is refused by error.
int Arguments::takeNumber(const std::string& name, int fallback) {
    const std::string text = takeText(name, std::to_string(fallback));
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 0)
        throw std::invalid_argument(fmt::format("--{} needs a whole number, not {}", name, text));
    return number;
}

void Arguments::finish() const {
    if (!m_options.empty())
        throw std::invalid_argument(fmt::format("there is no option --{}", m_options.begin()->first));
}

} // namespace Glimmerstep::Autoplay
