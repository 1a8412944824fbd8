/*
 * Keeps loaded tables under integer keys and answers a taken or an absent key with an exception,
 * while an absent row is left to the table's own lookup.
 */
#include "framework/tables/TableManager.h"

#include "framework/core/Console.h"

#include <stdexcept>

namespace Zumbrel {

void TableSet::addTable(int key, std::unique_ptr<ITable> table) {
    // try_emplace keeps the table already stored when the key is taken.
    if (!m_tables.try_emplace(key, std::move(table)).second)
        throw std::invalid_argument(fmt::format("There is already a table with the key {}", key));
}

const ITable& TableSet::tableAt(int key) const {
    const auto found = m_tables.find(key);
    if (found == m_tables.end())
        throw std::out_of_range(fmt::format("Failed getTable(), {0} is not found", key));
    return *found->second;
}

const TableRow* TableSet::rowOf(const ITable& table, int id) {
    Console::assertThat(id != 0, "row {0}", id);
    return table.getRow(id);
}

} // namespace Zumbrel
