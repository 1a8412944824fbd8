/*
 * Giving up makes the window deaf to further presses, abandons the current play and asks for the
 * world map.
 */
#include "game/play/windows/UIPlayOutWindow.h"

#include "game/foundation/messages/GameMsgManager.h"
#include "game/play/PlayScene.h"
#include "game/ui/UIMessages.h"

namespace Glimmerstep {

void UIPlayOutWindow::onGiveUp() {
    object().setInteractive(false);
    PlayScene::current()->abandon();
    postMsg<MsgGoWorldMap>();
}

} // namespace Glimmerstep
