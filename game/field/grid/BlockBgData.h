#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Glimmerstep.h"

namespace Engine {
class SpriteRenderer;
}

namespace Glimmerstep {

/// The chequered tile behind a cell. A cell without one is a hole, which nothing enters.
class BlockBgData : public Component {
public:
    static void build(Object& root);

    void initialize(bool isEmpty, int blockIndex);

    bool IsEmpty() const { return m_isEmpty; }
    void setIsEmpty(bool isEmpty);
    SpriteRenderer& sprite() const { return *m_sprite; }

private:
    const char* m_baseBg1 = nullptr;
    const char* m_baseBg2 = nullptr;
    SpriteRenderer* m_sprite = nullptr;
    bool m_isEmpty = false;
};

} // namespace Glimmerstep
