#pragma once

#include "engine/scene/Component.h"
#include "game/data/StringHelper.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

/// Puts a fixed text into the `Text` beside it when it starts. For a label that is built before the String table has
/// been loaded.
class UIStringTableApplyer : public Component {
public:
    explicit UIStringTableApplyer(IntKey stringId) : m_stringId(stringId) {}

    void applyString();
    void onStart() override { applyString(); }

private:
    IntKey m_stringId;
};

/// Text in the world is the same component as text on a canvas.
using TextMeshStringTableApplyer = UIStringTableApplyer;

} // namespace Glimmerstep
