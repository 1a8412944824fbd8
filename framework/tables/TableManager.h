#pragma once

#include "framework/core/PlainSingleton.h"
#include "framework/tables/Table.h"

#include <map>
#include <memory>
#include <string_view>

namespace Zumbrel {

/// Loaded tables by key. Asking for a key that has no table throws std::out_of_range.
class TableSet {
public:
    virtual ~TableSet() = default;

    virtual void initialize() { load(); }

    /// Reads a table of class `B` and keeps it. Throws std::invalid_argument when the key is taken.
    template <class B>
    void load(IntKey key, std::string_view filename, std::string_view cryptoIv, std::string_view cryptoKey) {
        auto table = std::make_unique<B>();
        table->load(filename, cryptoIv, cryptoKey);
        addTable(key, std::move(table));
    }

    /// Throws std::bad_cast when the table is not a `B`.
    template <class B = ITable>
    const B& getTable(IntKey key) const {
        return dynamic_cast<const B&>(tableAt(key));
    }
    /// Logs an error and gives null when there is no such row. Throws std::bad_cast when the table is not of `R`.
    template <class R>
    const R* getRow(IntKey key, IntKey id) const {
        return static_cast<const R*>(rowOf(getTable<Table<R>>(key), id));
    }
    bool existRow(IntKey key, IntKey id) const { return tableAt(key).existRow(id); }
    bool existTable(IntKey key) const { return m_tables.contains(key); }
    int tableCount() const { return static_cast<int>(m_tables.size()); }

protected:
    /// Where a game loads its tables.
    virtual void load() {}

private:
    void addTable(int key, std::unique_ptr<ITable> table);
    const ITable& tableAt(int key) const;
    static const TableRow* rowOf(const ITable& table, int id);

    std::map<int, std::unique_ptr<ITable>> m_tables;
};

/// The base of a run's one set of tables `T`.
template <class T>
class TableManager : public PlainSingleton<T>, public TableSet {};

} // namespace Zumbrel
