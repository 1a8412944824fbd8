/*
 * Shows or hides the tile behind a cell and picks its shade; build must come first, since it
 * creates the sprite that the other methods use.
 */
#include "game/field/grid/BlockBgData.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "game/field/FieldSorting.h"

namespace Glimmerstep {

void BlockBgData::build(Object& root) {
    BlockBgData& background = root.add<BlockBgData>();
    background.m_baseBg1 = "cell_light";
    background.m_baseBg2 = "cell_dark";
    background.m_sprite = &root.addChild("Tile").setSorting(FieldSorting::Cells).add<SpriteRenderer>();
}

void BlockBgData::initialize(bool isEmpty, int blockIndex) {
    setIsEmpty(isEmpty);
    // Shades alternate upwards only with an odd row count: with nine, cells 0 and 9 differ.
    m_sprite->setSprite(blockIndex % 2 ? m_baseBg2 : m_baseBg1);
}

void BlockBgData::setIsEmpty(bool isEmpty) {
    m_isEmpty = isEmpty;
    m_sprite->object().setActive(!isEmpty);
}

} // namespace Glimmerstep
