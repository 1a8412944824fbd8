#pragma once

#include "engine/scene/Templates.h"
#include "framework/core/IntKey.h"
#include "framework/core/SceneSingleton.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

class Tutorial;

/// The rows of the Tutorial table that the screens start by name.
enum class eTutorial {
    None = 0,
    UpgradeDancer = 1,
    OpenShop = 2,
    DecoTab = 3,
    BuyDeco = 4,
    SelectStage = 8,
    ClickStart = 9,
    SwapBlock = 10,
};

/// Leads a new player along the chains of the Tutorial table, one overlay at a time.
class TutorialManager final : public SceneSingleton<TutorialManager> {
public:
    /// Shows the first step, from `id` on, that the player has not done. A step that points at a button shows only
    /// while an active object bears its row's tag. A `target` stands in for that search.
    void runTutorial(IntKey id, Object* target = nullptr);
    /// Takes the overlay away.
    void reset();
    bool isRunning() const;

private:
    Ref<Tutorial> m_current;
};

void registerTutorialTemplates(Templates& templates);

} // namespace Glimmerstep
