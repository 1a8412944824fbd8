/*
 * Parses a table line by line into rows and finds them again by id. `load` drops the first line,
 * deciphers each other line by itself when asked to, passes it to `readRow` and calls `loadDone`
 * last. `m_ids` keeps the order of the file and `m_indexes` maps an id to its position there, so
 * both must grow in step with the appended rows.
 */
#include "framework/tables/Table.h"

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "framework/core/Console.h"
#include "framework/core/FileHelper.h"
#include "framework/core/TypeName.h"
#include "framework/tables/AES.h"

#include <stdexcept>

namespace Zumbrel {

namespace {

constexpr std::size_t kFewestCells = 2;

/// Takes the first line off `text`. A line ends at CR LF, CR or LF.
std::string_view takeLine(std::string_view& text) {
    // Without a line end the search gives `npos`, and the line is all that is left. From "a\r\nb"
    // this takes "a", then two more characters, and leaves "b".
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    text.remove_prefix(line.size());
    text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<std::size_t>(1, text.size()));
    return line;
}

std::string readTableText(std::string_view filename) {
    Console::assertThat(!filename.empty());
    Console::trace("load table {0}", FileHelper::makeDataPath(filename));
    std::optional<std::string> text = resources().readText(filename);
    Console::assertThat(text.has_value(), "Failed load table, not found {0}", filename);
    if (!text)
        throw std::runtime_error(fmt::format("{} is missing", filename));
    return std::move(*text);
}

} // namespace

void ITable::load(std::string_view filename, std::string_view cryptoIv, std::string_view cryptoKey) {
    // It takes both the iv and the key; with only one of them the lines are read as plain text.
    const bool isEnciphered = !cryptoIv.empty() && !cryptoKey.empty();
    const std::string text = readTableText(filename);
    m_name = FileHelper::getFileName(filename);
    std::string_view rest = text;
    takeLine(rest);

    for (int lineNumber = 2; !rest.empty(); ++lineNumber) {
        const std::string_view stored = takeLine(rest);
        const std::string line = isEnciphered ? AES::Decode(stored, cryptoIv, cryptoKey) : std::string(stored);
        if (line.empty() && !stored.empty())
            Console::error("{0}, line {1} does not decipher", filename, lineNumber);

        TableRow::Cells cells(line);
        try {
            if (cells.size() >= kFewestCells)
                readRow(cells);
        } catch (const std::exception& error) {
            // Adds the place to the message. The load stops here without `loadDone`, and rows read
            // earlier stay in the table.
            throw std::runtime_error(
                fmt::format("{}, line {}, cell {}: {}", filename, lineNumber, cells.column(), error.what()));
        }
    }
    loadDone();
}

void ITable::readRow(TableRow::Cells& cells) {
    const int id = cells.toInt();
    // Checked before `appendRow`, so that a repeated id leaves no row without an index.
    if (existRow(id))
        throw std::invalid_argument(fmt::format("the id {} is used twice", id));
    appendRow(id, cells);
    // The size before the push is the new row's position: the third row gets 2.
    m_indexes.emplace(id, m_ids.size());
    m_ids.push_back(id);
}

const TableRow* ITable::getRow(IntKey id) const {
    const TableRow* row = rowOrNull(id.value());
    if (!row)
        Console::error("Failed {0} getRow(), {1} is not found", name(), id.value());
    return row;
}

std::string ITable::name() const {
    // An alias of `Table<Row>` has only the template's name.
    return m_name.empty() ? shortTypeName(typeid(*this)) : m_name;
}

const TableRow* ITable::rowOrNull(int id) const {
    const auto found = m_indexes.find(id);
    return found != m_indexes.end() ? &rowAt(found->second) : nullptr;
}

std::vector<int> ITable::getSortIds() const {
    // Sorts a copy, because `m_indexes` relies on the order of `m_ids`.
    std::vector<int> ids = m_ids;
    std::ranges::sort(ids);
    return ids;
}

int ITable::getRandId() const {
    return m_ids.at(randomSource().range(0, rowCount()));
}

} // namespace Zumbrel
