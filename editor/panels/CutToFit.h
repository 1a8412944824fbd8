#pragma once

#include "engine/text/Text.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep::FieldEditor {

/// Shows `text` in the label whole where it fits, shrunk as far as the label's style lets, and otherwise cut short
/// with an ellipsis, so that a long name stays inside its box and off its neighbours.
void showCutToFit(Text& label, const std::string& text);

} // namespace Glimmerstep::FieldEditor
