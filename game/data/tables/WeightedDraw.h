#pragma once

#include "framework/math/ProbabilityHelper.h"
#include "framework/tables/Table.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// One of the rows that take part, drawn by their `probability`. Null when none of them has any.
template <class Row, class Predicate>
const Row* drawByWeight(const Table<Row>& rows, Predicate takesPart) {
    ProbabilityHelper::Selector selector;
    for (const Row* row : rows.findRows(takesPart))
        selector.add(row->id, row->probability);
    const int id = selector.selectId();
    return id != 0 ? rows.getRow(id) : nullptr;
}

template <class Row>
const Row* drawByWeight(const Table<Row>& rows) {
    return drawByWeight(rows, [](const Row&) { return true; });
}

} // namespace Glimmerstep
