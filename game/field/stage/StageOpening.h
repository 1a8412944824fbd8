#pragma once

#include <string>

namespace Glimmerstep {

class FieldManager;

/// What play does to this board before the first move, in words for its designer; empty when the stage opens exactly
/// as it stands. The play grid is full size: the cells that a smaller board leaves out are empty ones.
std::string describeOpening(const FieldManager& field);

} // namespace Glimmerstep
