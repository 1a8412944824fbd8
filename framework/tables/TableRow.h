#pragma once

#include "platform/BigInt.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Zumbrel {

/// The base of every table's row. A row class adds its columns as public fields and reads them in file order:
///
///     void parse(Cells& cells) {
///         name = cells.toString();
///         price = cells.toBigInt();
///     }
struct TableRow {
    /// The cells of one line, with a cursor. Each reader takes the cell under the cursor and moves on; a cell that it
    /// cannot convert, or the lack of one, throws std::invalid_argument, which ends the load.
    class Cells {
    public:
        /// Splits the line at its tabs. The line must outlive this.
        explicit Cells(std::string_view line);

        int toInt();
        float toFloat();
        /// Any integer but 0 is true.
        bool toBool() { return toInt() != 0; }
        template <class Enum>
        Enum toEnum() {
            return static_cast<Enum>(toInt());
        }
        Platform::BigInt toBigInt();
        /// With `checkNewLine`, a backslash followed by n becomes a line feed.
        std::string toString(bool checkNewLine = false);
        /// One or more integers, separated by commas.
        std::vector<int> toListInt();

        /// Steps back, to read the last cell in another way.
        void back() { --m_cursor; }
        void skip(std::size_t count = 1) { m_cursor += count; }

        std::size_t size() const { return m_cells.size(); }
        bool atEnd() const { return m_cursor >= size(); }
        /// The column of the cell read last, counted from 1.
        std::size_t column() const { return m_cursor; }

    private:
        std::string_view next();

        std::vector<std::string_view> m_cells;
        std::size_t m_cursor = 0;
    };

    /// The first cell. The table reads it, so `parse` begins at the second.
    int id = 0;
};

} // namespace Zumbrel
