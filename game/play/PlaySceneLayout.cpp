/*
 * Puts together the play scene's objects and registers the templates from which the scene, its
 * windows, toasts and items are created. PlayScene::build only creates and links the parts; the
 * stage itself is loaded later, when PlayScene::initialize starts the state machine.
 */
#include "engine/ui/Canvas.h"
#include "game/field/FieldSorting.h"
#include "game/field/GameFieldManager.h"
#include "game/field/effects/CameraShake.h"
#include "game/foundation/Names.h"
#include "game/play/PlayScene.h"
#include "game/play/hud/GameBlockGainEvent.h"
#include "game/play/hud/UIPlayScene.h"
#include "game/play/items/ItemAction.h"
#include "game/play/toasts/PlayToasts.h"
#include "game/play/windows/UIOutOfMovesWindow.h"
#include "game/play/windows/UIPlayOutWindow.h"
#include "game/scenes/GameSceneManager.h"
#include "game/ui/GameUIManager.h"
#include "game/ui/kit/Kit.h"

#include <fmt/format.h>

namespace Glimmerstep {

namespace {

/// The backdrop changes with each page of the map. It is on a canvas, so that it stands still when the camera shakes.
void addBackdrop(Object& root) {
    constexpr int kBackdrops = 3;
    constexpr int kStagesPerPage = 10;
    const auto* loadData = GameSceneManager::Instance().findLoadData<PlayLoadSceneData>();
    // Stages 1 to 10 are page 0 and stage 11 begins page 1. The lower bound keeps an id of 0 on
    // page 0, and so does missing load data.
    const int page = loadData ? std::max(loadData->stageTableId - 1, 0) / kStagesPerPage : 0;
    Object& backdrop = root.addChild("Backdrop");
    backdrop.add<Canvas>(Sorting{SortingLayer::Background});
    // The pictures are numbered from 1 and repeat: stage 11 gets backdrop_play2, and stage 31, on
    // page 3, gets backdrop_play1 again.
    backdrop.add<Image>(fmt::format("backdrop_play{}", page % kBackdrops + 1));
}

} // namespace

void PlayScene::build(Object& root) {
    constexpr Vec2 kBeyondTheView{20, 20};
    auto& self = root.add<PlayScene>();
    self.m_cameraShake = CameraShake::build(root);
    addBackdrop(root);
    // The field receives the scene as its host, so the scene component has to exist by now. The
    // camera shake is set before it too, so that cameraShake() has an answer while the field is
    // built.
    self.m_fieldMgr = GameFieldManager::build(root, self);
    // Starts hidden, and is made large enough to reach past the edges of the view.
    self.m_bgBlack = root.addChild("Dimmer").setSize(kBeyondTheView).setSorting(FieldSorting::Dimmer).setActive(false);
    self.m_bgBlack->add<Image>(Kit::Palette::Scrim.withAlpha(0.68f));
    self.addUI(UIPlayScene::build);
}

void registerPlayTemplates(Templates& templates) {
    templates.addScene(eScene::Play, PlayScene::build);
    // The key comes from makeResPath rather than a literal, so it follows the window manager's own
    // naming.
    templates.add(GameUIManager::makeResPath(eWindow::OutOfMoves), UIOutOfMovesWindow::build);
    templates.add(GameUIManager::makeResPath(eWindow::PlayOut), UIPlayOutWindow::build);
    templates.add("Effect/UIBlockItemObject", UIBlockItemObject::build);
    registerPlayToasts(templates);
    registerItemTemplates(templates);
}

} // namespace Glimmerstep
