#pragma once

#include "engine/core/Signal.h"
#include "framework/core/SceneSingleton.h"
#include "game/scenes/LoadSceneData.h"
#include "game/scenes/Scene.h"
#include "game/scenes/eScene.h"

#include <string>
#include <string_view>
#include <variant>

namespace Glimmerstep {

/// Knows where the player is, changes scenes, and puts the game in order when it goes to the background or ends.
class GameSceneManager : public SceneSingleton<GameSceneManager> {
public:
    /// Leaves the current scene, at once or behind the curtain: `loadScene(eScene::Lobby, LobbySceneData{}, true)`.
    /// Ignored while another change is under way.
    void loadScene(std::string sceneName, LoadSceneData loadData, bool showLoading);
    /// From a `loadScene` until the next scene has started.
    bool isChangingScene() const { return m_isChangingScene; }

    /// The record that the last `loadScene` handed over. Throws std::bad_variant_access when it is not a `T`.
    template <class T>
    const T& loadData() const {
        return std::get<T>(m_loadData);
    }
    /// The same, but null when it is not a `T`.
    template <class T>
    const T* findLoadData() const {
        return std::get_if<T>(&m_loadData);
    }

    /// Null between two scenes.
    Scene* currentScene() const { return m_currentScene; }
    void setCurrentScene(Scene& scene);
    /// Null when the current scene is not a `T`.
    template <class T>
    T* getCurrentScene() const {
        return dynamic_cast<T*>(currentScene());
    }
    template <class T>
    bool isCurrentScene() const {
        return getCurrentScene<T>() != nullptr;
    }
    /// By a name of `eScene`, for callers that do not know the scene's class.
    bool isCurrentScene(std::string_view sceneName) const;

    /// Saves the timed works.
    static void writeData();
    /// Leaves exactly one notification scheduled, for tomorrow's free spins.
    static void pushRouletteNotification();
    static void cancelRouletteNotification();

    void onAppPause(bool isPaused) override;
    void onAppQuit() override;

    /// Passes `onAppPause` on, for what must hear of it even while it is hidden.
    Signal<bool> appPaused;

private:
    void lazyLoadScene(const std::string& sceneName);
    void disposeCurrentScene();
    void checkPlaySceneHeart(bool pause);
    bool canOpenPauseWindow() const;
    void openPauseWindow() const;

    Ref<Scene> m_currentScene;
    LoadSceneData m_loadData;
    bool m_isChangingScene = false;
    bool m_isHeartHeldBack = false;
};

} // namespace Glimmerstep
