#pragma once

#include "framework/core/IntKey.h"
#include "framework/core/Zumbrel.h"
#include "framework/tables/TableRow.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Zumbrel {

/// What every table can do, whatever its rows. It is filled once from a text resource and never changes after.
///
/// The resource has a header line, then one row per line with tabs between the cells and the id in the first. A line
/// of fewer than two cells is skipped.
class ITable {
public:
    virtual ~ITable() = default;

    /// With both an IV and a key each line is deciphered on its own; one that does not decipher is logged and skipped.
    /// Throws std::runtime_error, naming the table, the line and the cell, for a bad cell or a repeated id, and also
    /// when there is no such resource.
    void load(std::string_view filename, std::string_view cryptoIv, std::string_view cryptoKey);

    /// Logs an error that names the table, and gives null, when there is no such row.
    const TableRow* getRow(IntKey id) const;
    /// The last part of the resource it was read from, which the game names after the table's class; before that, the
    /// class's own name.
    std::string name() const;
    bool existRow(IntKey id) const { return m_indexes.contains(id); }
    int rowCount() const { return static_cast<int>(m_ids.size()); }

    /// In file order.
    const std::vector<int>& getIds() const { return m_ids; }
    std::vector<int> getSortIds() const;
    std::vector<int> getReverseIds() const { return {m_ids.rbegin(), m_ids.rend()}; }
    /// The table must not be empty.
    int getRandId() const;

protected:
    /// For a table that derives lists of its own from its rows.
    virtual void loadDone() {}

private:
    virtual void appendRow(int id, TableRow::Cells& cells) = 0;
    virtual const TableRow& rowAt(std::size_t index) const = 0;

    void readRow(TableRow::Cells& cells);
    const TableRow* rowOrNull(int id) const;

    std::string m_name;
    std::vector<int> m_ids;
    std::unordered_map<int, std::size_t> m_indexes;
};

/// A table of `R`, a `TableRow` with a `parse(Cells&)`. It iterates over its rows in file order.
template <class R>
class Table : public ITable {
public:
    using Row = R;

    /// Logs an error and gives null when there is no such row.
    const R* getRow(IntKey id) const { return static_cast<const R*>(ITable::getRow(id)); }

    /// The first row that satisfies the predicate, or null.
    template <class Predicate>
    const R* findRow(Predicate predicate) const {
        const auto found = std::find_if(begin(), end(), predicate);
        return found != end() ? &*found : nullptr;
    }
    /// Every row that satisfies the predicate.
    template <class Predicate>
    std::vector<const R*> findRows(Predicate predicate) const {
        std::vector<const R*> found;
        for (const R& row : m_rows)
            if (predicate(row))
                found.push_back(&row);
        return found;
    }
    /// Calls back with the id and the row.
    template <class Callback>
    void forEach(Callback callback) const {
        for (const R& row : m_rows)
            callback(row.id, row);
    }

    std::span<const R> getEnumerator() const { return m_rows; }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }

private:
    void appendRow(int id, TableRow::Cells& cells) final {
        R row{};
        row.TableRow::id = id;
        row.parse(cells);
        m_rows.push_back(std::move(row));
    }
    const TableRow& rowAt(std::size_t index) const final { return m_rows[index]; }

    std::vector<R> m_rows;
};

} // namespace Zumbrel
