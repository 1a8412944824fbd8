#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/foundation/Glimmerstep.h"
#include "game/scenes/UIScene.h"

#include <string>

namespace Glimmerstep {

inline constexpr const char* kRootCanvasTag = "RootCanvas";

/// The controller of a scene, on the scene's root object. A scene's builder begins like this:
///
///     auto& self = root.add<LobbyScene>();
///     addCamera(root);
///     UILobby& ui = self.addUI<UILobby>();
class Scene : public Component {
public:
    /// Starts the scene. An override calls this first: it makes the scene the current one and, with `showLoading`,
    /// opens the curtain.
    virtual void initialize(bool showLoading);
    /// Once a frame, while this is the current scene.
    virtual void update() {}
    /// Called as the scene is left. An override calls this too, which disposes the interface.
    virtual void Dispose();

    /// Whether the player would forfeit a heart by leaving the game now. The scene manager then holds one back for as
    /// long as the game is away. A stage says so from its first move until it is won or its heart has been taken.
    virtual bool isHeartAtStake() const { return false; }

    /// One of `eScene`.
    const std::string& name() const { return object().name(); }
    /// Null when the interface is not a `T`.
    template <class T = UIScene>
    T* getUI() const {
        return dynamic_cast<T*>(m_ui.get());
    }

    void onStart() final { initialize(true); }
    void onFrame() final;

protected:
    // For the builder.
    /// The usual view, of 100 points to the world unit around the origin.
    static Object& addCamera(Object& root);
    /// Adds the root canvas with an object called "UI" that fills it, and a `UI` on that.
    template <class UI = UIScene>
    UI& addUI() {
        return keepUI(addUIRoot().template add<UI>());
    }
    /// The same for an interface whose own builder adds its component.
    UIScene& addUI(void (*build)(Object& root));

    /// For `update`. When the back key was released, it closes the pause window, or else, unless the key is barred,
    /// the window on top or, with none open, calls `onBackWithoutWindow`.
    void handleBackKey();
    virtual bool isBackKeyBarred() const { return false; }
    virtual void onBackWithoutWindow() {}

private:
    Object& addUIRoot();
    template <class UI>
    UI& keepUI(UI& ui) {
        m_ui = ui;
        return ui;
    }

    Ref<UIScene> m_ui;
};

} // namespace Glimmerstep
