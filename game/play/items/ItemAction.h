#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Templates.h"
#include "framework/messages/Msg.h"
#include "game/data/eItem.h"
#include "game/field/blocks/BlockData.h"

namespace Glimmerstep {

class BlockSwapData;
class PlayScene;

struct ItemActionCreateData {
    PlayScene& playScene;
    eItem itemType;
    /// Empty for an action that the manager did not start.
    Action endCallback{};
};

/// One use of an item. It has the field, which rests in its UseItem case, until it hands it back to settle; no move is
/// spent and no turn ends.
class ItemAction : public Component {
public:
    void initialize(const ItemActionCreateData& createData);
    /// Takes the action away, and undoes its dimming of the board.
    void Dispose();
    /// Whether it has begun to change the field. Until then the player may put the item back.
    bool isActing() const { return m_isActing; }

protected:
    virtual Routine coRun() = 0;

    GameFieldManager& field() const;
    PlayScene& playScene() const { return *m_playScene; }
    void acting() { m_isActing = true; }
    void spendItem() const;
    /// Ends the action, and lets the field match everywhere or, given a swap, as after that swap.
    void handBack(const BlockSwapData* swap = nullptr);

    /// Dims the board but for the blocks that pass the test.
    void select(bool (*canChoose)(const BlockData& block));
    bool isSelected(const Block* cell) const;
    /// Waits for a press on a selected cell, and is acting from then on.
    Routine coChoose(Block** chosen);
    /// Draws a layer above the others until `lowerAll` or the action's end.
    void raise(BlockData& layer, int amount);
    void lowerAll();

private:
    Ref<PlayScene> m_playScene;
    eItem m_itemType = eItem::None;
    Action m_endCallback;
    std::vector<const Block*> m_selectBlocks;
    std::vector<BlockDataRef> m_raised;
    bool m_isActing = false;
};

/// Takes used items off the stage's allowance and the player's stock.
class MsgUseItem final : public Msg {
public:
    MsgUseItem(PlayScene& playScene, eItem itemType, int itemCount);

    void action() override;

private:
    Ref<PlayScene> m_playScene;
    eItem m_itemType;
    int m_itemCount;
};

void registerItemTemplates(Templates& templates);

} // namespace Glimmerstep
