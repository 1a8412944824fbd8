#include "framework/encoding/Json.h"
#include "framework/tables/AES.h"
#include "game/foundation/eLanguage.h"
#include "tools/pack/Steps.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace Glimmerstep::Pack {
namespace {

using Cells = std::vector<std::string>;

/// The part of the game's settings that the tables need.
struct Settings {
    struct Cipher {
        std::string key;
        std::string iv;
        JSON_FIELDS(key, iv)
    };

    Cipher cipher;
    JSON_FIELDS(cipher)
};

Settings::Cipher readCipher(const Path& file) {
    try {
        Settings::Cipher cipher = Zumbrel::Json::read<Settings>(readFile(file)).cipher;
        if (Zumbrel::AES::Encode("probe", cipher.iv, cipher.key).empty())
            throw std::runtime_error("cipher.key and cipher.iv must be the Base64 texts of 32 and 16 bytes");
        return cipher;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

/// The cells of a line, up to a comment.
Cells cellsOf(std::string line) {
    if (line.ends_with('\r'))
        line.pop_back();
    Cells cells;
    std::istringstream stream(line);
    for (std::string cell; std::getline(stream, cell, '\t') && !cell.starts_with('#');)
        cells.push_back(cell);
    return cells;
}

/// The header and the rows. The game would skip a row with no tab in silence, so it is refused here.
std::vector<Cells> readLines(const Path& file) {
    std::vector<Cells> lines;
    std::istringstream stream(readFile(file));
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        Cells cells = cellsOf(line);
        if (cells.size() == 1)
            throw std::runtime_error(fmt::format("{}:{}: cells are separated by tabs", file.string(), number));
        if (!cells.empty())
            lines.push_back(std::move(cells));
    }
    if (lines.empty())
        throw std::runtime_error(file.string() + " has no header");
    return lines;
}

/// Gives each text a cell for every language, in the game's order, with English wherever it is not translated.
void spreadLanguages(std::vector<Cells>& lines) {
    const Cells header = lines.front();
    for (Cells& line : lines) {
        const auto cellUnder = [&](std::string_view heading) {
            const auto column = static_cast<std::size_t>(std::ranges::find(header, heading) - header.begin());
            return column < std::min(header.size(), line.size()) ? line[column] : "";
        };
        Cells spread = {line.front()};
        for (const std::string_view language : kLanguageNames) {
            const std::string text = &line == &lines.front() ? std::string(language) : cellUnder(language);
            spread.push_back(text.empty() ? cellUnder("En") : text);
        }
        line = std::move(spread);
    }
}

/// The header stays readable; each row is enciphered on its own.
std::string encipher(const std::vector<Cells>& lines, const Settings::Cipher& cipher) {
    std::string text;
    for (const Cells& cells : lines) {
        const std::string line = fmt::to_string(fmt::join(cells, "\t"));
        text += (text.empty() ? line : Zumbrel::AES::Encode(line, cipher.iv, cipher.key)) + '\n';
    }
    return text;
}

} // namespace

void packTables(const Path& content, Output& output) {
    std::vector<Path> files = listFiles(content / "tables");
    std::erase_if(files, [](const Path& file) { return file.extension() != ".tsv"; });
    if (files.empty())
        return;
    const Settings::Cipher cipher = readCipher(content / "settings/GameSettings.json");
    for (const Path& file : files) {
        std::vector<Cells> lines = readLines(file);
        if (file.stem() == "StringTable")
            spreadLanguages(lines);
        output.write("Table" / file.filename().replace_extension(".txt"), encipher(lines, cipher));
    }
}

} // namespace Glimmerstep::Pack
