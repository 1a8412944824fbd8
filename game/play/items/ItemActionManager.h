#pragma once

#include "engine/core/Ref.h"
#include "game/data/eItem.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

class ItemAction;
class PlayScene;

/// Runs the player's items, one at a time.
class ItemActionManager {
public:
    explicit ItemActionManager(PlayScene& playScene) : m_playScene(playScene) {}

    /// Gives the field to the action of template `resId`, and shows what the item does. Ignored while one exists.
    void createAction(eItem type, int resId);
    bool isActing() const;
    /// Puts back an item that has not begun to act, at no cost.
    void cancel();
    /// Takes the action and its description away, and leaves the field's case to the caller.
    void end();
    void Dispose();

private:
    PlayScene& m_playScene;
    Ref<ItemAction> m_itemAction;
};

} // namespace Glimmerstep
