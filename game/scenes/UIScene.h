#pragma once

#include "engine/scene/Component.h"
#include "framework/ui/CreateData.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

class UILoading;

struct UISceneCreateData : CreateData {};

/// The root of a scene's interface, on an object that fills the root canvas. It owns the scene's panels and curtain.
class UIScene : public Component {
public:
    /// Called by the scene, when it is ready for its interface.
    virtual void initialize(const UISceneCreateData& /*createData*/) {}
    /// Destroys every window. An override calls this too.
    virtual void Dispose();

    /// Draws a new curtain over the screen, and calls back once it is covered.
    void showLoading(Action callback);
    /// Covers the screen with a new curtain, which opens and goes away.
    void closeLoading();

private:
    /// Null, logged, without its template.
    UILoading* loadLoadingUi();
};

} // namespace Glimmerstep
