/*
 * Moves whole texts for the JSON templates of the header: a failed write throws, while a missing
 * resource is logged and returned as an empty optional.
 */
#include "framework/tables/Serializer.h"

#include "engine/core/Resources.h"
#include "framework/core/Console.h"
#include "platform/Files.h"

namespace Zumbrel {

void Serializer::writeText(std::string_view filename, std::string_view text) {
    Console::assertThat(!filename.empty());
    // An `error_code` tests true on failure; the filename goes into the exception's message.
    if (const std::error_code error = Platform::writeFileAtomically(filename, text))
        throw std::system_error(error, std::string(filename));
}

std::optional<std::string> Deserializer::readText(std::string_view filename) {
    Console::assertThat(!filename.empty());
    std::optional<std::string> text = resources().readText(filename);
    if (!text)
        Console::error("Failed Deserializer, not exist {0}", filename);
    return text;
}

} // namespace Zumbrel
