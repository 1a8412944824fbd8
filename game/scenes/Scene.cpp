/*
 * Gives scenes their common start, end, frame step and back key. The builder has to add the
 * interface before `initialize` or `Dispose` runs, since both use `m_ui` without a test.
 */
#include "game/scenes/Scene.h"

#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/GameSceneManager.h"
#include "game/ui/GameUIManager.h"

namespace Glimmerstep {

void Scene::initialize(bool showLoading) {
    if (showLoading)
        m_ui->closeLoading();
    GameSceneManager::Instance().setCurrentScene(*this);
}

void Scene::Dispose() {
    m_ui->Dispose();
}

void Scene::onFrame() {
    // A scene that has not started yet, or has already been left, gets no updates.
    if (GameSceneManager::Instance().currentScene() == this)
        update();
}

Object& Scene::addCamera(Object& root) {
    return root.addChild("Camera").add<Camera>().object();
}

UIScene& Scene::addUI(void (*build)(Object& root)) {
    Object& root = addUIRoot();
    build(root);
    // `build` has to put a `UIScene` on this very object, as the result is dereferenced below.
    m_ui = root.get<UIScene>();
    return *m_ui;
}

Object& Scene::addUIRoot() {
    Object& canvas = object().addChild("Canvas").setTag(kRootCanvasTag);
    canvas.add<Canvas>();
    return canvas.addChild("UI").stretch();
}

void Scene::handleBackKey() {
    if (!input().wentUp(Key::Back) || GameSceneManager::Instance().isChangingScene())
        return;
    GameUIManager& windows = GameUIManager::Instance();
    if (windows.isOpenedPauseWindow())
        return windows.closePauseWindow();
    if (isBackKeyBarred())
        return;
    GameUIWindow* window = windows.getLastWindow<GameUIWindow>();
    if (!window)
        onBackWithoutWindow();
    else if (!window->isTwenning())
        window->onClose();
}

} // namespace Glimmerstep
