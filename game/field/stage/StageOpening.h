#pragma once

#include <string>

namespace Glimmerstep {

class FieldManager;

/// What play does to this board before the first move, in words for its designer; empty when the stage opens exactly
/// as it stands. Play has the board's cells and no others: those that a smaller board leaves out are holes.
std::string describeOpening(const FieldManager& field);

} // namespace Glimmerstep
