#pragma once

#include <string_view>

namespace Glimmerstep::Pack {

/// How long the tune in a standard MIDI file lasts, closing rests and changes of tempo included.
double tuneSeconds(std::string_view midi);

} // namespace Glimmerstep::Pack
