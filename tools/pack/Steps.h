#pragma once

#include "tools/pack/Cache.h"
#include "tools/pack/Files.h"
#include "tools/pack/Output.h"

namespace Glimmerstep::Pack {

/// Builds the resource folder from the content folder. On failure it throws, naming each source at fault.
void packContent(const Path& content, const Path& resources, const Path& cacheFolder);

/// tables/ becomes Table/, enciphered with the key in the game's settings.
void packTables(const Path& content, Output& output);

/// art/ becomes the pages in Atlas/ and their index, Atlas/Sprites.json.
void packArt(const Path& content, const Cache& cache, Output& output);

/// music/ becomes Sound/Bgm/ and sounds/ becomes Sound/SE/.
void packSound(const Path& content, const Cache& cache, Output& output);

} // namespace Glimmerstep::Pack
