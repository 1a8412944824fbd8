/*
 * Holds what the item actions share, from taking an item in hand to giving the field back.
 * initialize() starts coRun(), select() lights the cells that may be chosen, and coChoose() waits
 * for a press on one of them. handBack() ends the action and starts matching again, while
 * MsgUseItem takes the used item off the counts.
 */
#include "game/play/items/ItemAction.h"

#include "game/data/user/User.h"
#include "game/field/FieldSorting.h"
#include "game/field/GameFieldManager.h"
#include "game/foundation/messages/GameMsgManager.h"
#include "game/play/PlayScene.h"
#include "game/play/hud/UIPlayScene.h"

namespace Glimmerstep {

void ItemAction::initialize(const ItemActionCreateData& createData) {
    m_playScene = createData.playScene;
    m_itemType = createData.itemType;
    m_endCallback = createData.endCallback;
    // Clears earlier presses before the routine starts, so that none of them passes for a choice.
    field().resetPointerIndexes();
    startRoutine(coRun());
}

void ItemAction::Dispose() {
    // Routines stop first, so none goes on while the blocks are lowered and the object is
    // destroyed.
    stopAllRoutines();
    lowerAll();
    m_playScene->bgBlack().setActive(false);
    object().destroy();
}

GameFieldManager& ItemAction::field() const {
    return m_playScene->fieldMgr();
}

void ItemAction::spendItem() const {
    postMsg<MsgUseItem>(*m_playScene, m_itemType, 1);
}

void ItemAction::handBack(const BlockSwapData* swap) {
    if (m_endCallback)
        m_endCallback();
    else
        Dispose();
    // A swap is passed on to be matched as such; without one the field looks for matches freely.
    if (swap)
        field().startSwapMatching(eMatchingState::Normal, *swap, true);
    else
        field().startFreeMatching();
}

void ItemAction::select(bool (*canChoose)(const BlockData&)) {
    m_playScene->bgBlack().setActive(true);
    for (const Block* cell : field().blocks()) {
        const BlockData* block = cell->getBlockData();
        if (!block || !canChoose(*block))
            continue;
        m_selectBlocks.push_back(cell);
        // What lies under a cover comes up with it, or the ice would seem empty.
        for (BlockData* layer : cell->blockDatas())
            if (layer == block || !layer->isPenetrate())
                raise(*layer, FieldSorting::Dimmer.order);
    }
}

bool ItemAction::isSelected(const Block* cell) const {
    return std::ranges::count(m_selectBlocks, cell) > 0;
}

Routine ItemAction::coChoose(Block** chosen) {
    // The cell is stored as part of the test, so `chosen` holds a selected cell once the loop
    // ends. A press anywhere else is cleared and the wait goes on, one frame at a time.
    while (!isSelected(*chosen = field().getBlock(field().latestPointerDownBlockIndex()))) {
        field().resetPointerIndexes();
        co_await nextFrame();
    }
    acting();
}

void ItemAction::raise(BlockData& layer, int amount) {
    layer.increaseShowPriority(amount);
    m_raised.emplace_back(&layer);
}

void ItemAction::lowerAll() {
    // The list is emptied as it is taken, so a second call finds nothing to lower.
    for (BlockData* layer : std::exchange(m_raised, {}))
        if (layer)
            layer->resetShowPriority();
}

MsgUseItem::MsgUseItem(PlayScene& playScene, eItem itemType, int itemCount)
    : m_playScene(playScene), m_itemType(itemType), m_itemCount(itemCount) {}

void MsgUseItem::action() {
    if (!m_playScene)
        return;
    m_playScene->playdataController().decreaseItem(m_itemType, m_itemCount);
    User::Instance().userItemData().DecreaseItemCount(m_itemType, m_itemCount);
    // Comes after both counts have dropped, as the button shows the stage's and the player's.
    m_playScene->ui().uiPlayBottom().getItemButton(m_itemType).refresh();
}

} // namespace Glimmerstep
