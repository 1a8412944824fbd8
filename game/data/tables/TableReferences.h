#pragma once

namespace Glimmerstep {

class GameTableManager;

/// Throws std::runtime_error, naming the table, the row, the column and the id, when a row of a loaded table names a
/// row that another table lacks, for the references that the screens and the club follow to a row they trust. Left
/// out are texts and resources (a missing text shows its id, a missing resource is logged where it is used), the
/// block tables (the field checks each row it follows) and stage ids (they only count progress). The start-up runs it
/// once the tables are read, so that such a table ends the run with its name.
void checkTableReferences(const GameTableManager& tables);

} // namespace Glimmerstep
