/*
 * Cuts one line of a table into cells and converts them in turn. The readers share a cursor
 * through next(), so the order of the calls decides which column each one gets. The pieces are
 * views into the line, not copies, and the numbers go through one strict parser that turns down a
 * cell with anything left over.
 */
#include "framework/tables/TableRow.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Zumbrel {

namespace {

/// Empty pieces count, so there is always at least one.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b"; the text after the last separator is added below the loop.
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    // In a blank cell the first search gives npos, cut here to the size; the second gives npos
    // too, and npos + 1 wraps to 0, so the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

template <class Number>
Number parseNumber(std::string_view cell, std::string_view kind) {
    std::string_view text = trim(cell);
    // from_chars takes a minus but no plus. "+5" loses its sign here, while "+-5" keeps it and
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The check on the end turns down "12x", and isfinite turns down the "inf" and "nan" that
    // from_chars reads as floats.
    if (error != std::errc() || stop != end || !std::isfinite(value))
        throw std::invalid_argument(fmt::format("\"{}\" is not {}", cell, kind));
    return value;
}

int parseInt(std::string_view cell) {
    return parseNumber<int>(cell, "an integer");
}

} // namespace

TableRow::Cells::Cells(std::string_view line) : m_cells(split(line, '\t')) {}

int TableRow::Cells::toInt() {
    return parseInt(next());
}

float TableRow::Cells::toFloat() {
    return parseNumber<float>(next(), "a number");
}

Platform::BigInt TableRow::Cells::toBigInt() {
    return Platform::BigInt::parse(next());
}

std::string TableRow::Cells::toString(bool checkNewLine) {
    constexpr std::string_view kEscape = "\\n";
    std::string text(next());
    if (checkNewLine) {
        for (std::size_t at = text.find(kEscape); at != std::string::npos; at = text.find(kEscape, at))
            text.replace(at, kEscape.size(), 1, '\n');
    }
    return text;
}

std::vector<int> TableRow::Cells::toListInt() {
    std::vector<int> values;
    // An empty cell splits into one empty piece, which parseInt turns down, as it does the piece
    // after a trailing comma.
    for (const std::string_view piece : split(next(), ','))
        values.push_back(parseInt(piece));
    return values;
}

std::string_view TableRow::Cells::next() {
    // The cursor moves before the check, so column() also counts a cell that is lacking.
    const std::size_t index = m_cursor++;
    if (index >= size())
        throw std::invalid_argument(fmt::format("the row has only {} cells", size()));
    return m_cells[index];
}

} // namespace Zumbrel
