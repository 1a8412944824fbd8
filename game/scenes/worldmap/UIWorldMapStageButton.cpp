/*
 * Sets up one stage button from the player's progress, and opens the stage window or the play
 * scene for it. The stage id is stored before anything else in initialize, because the progress
 * checks and both ways into the stage read it.
 */
#include "game/scenes/worldmap/UIWorldMapStageButton.h"

#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/user/User.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/scenes/GameSceneManager.h"
#include "game/ui/GameUIManager.h"

namespace Glimmerstep {

void UIWorldMapStageButton::initialize(const UIWorldMapStageButtonCreateData& createData) {
    m_stageTableId = createData.stageTableId;
    // Stage 1 is named on its own so that it is open whatever the progress records say.
    const bool isOpen = isCleared() || isLatest() || m_stageTableId == 1;
    m_stageButton->setInteractable(isOpen);
    m_lock->setActive(!isOpen);
    m_textStageLevel->setText(isOpen ? std::to_string(m_stageTableId) : "");

    const int stars = isOpen ? User::Instance().userStageData().GetStar(m_stageTableId) : 0;
    // With 2 stars, the objects at index 0 and 1 are on and the one at 2 is off. A locked stage
    // counts as 0 and shows none.
    for (int i = 0; i < std::ssize(m_imgStars); ++i)
        m_imgStars[i]->setActive(i < stars);

    const DancerRow* dancer = table<DancerTable>().getRowByStageConditionId(m_stageTableId);
    if (dancer && !isCleared() && !isLatest())
        addDancerMarker(dancer->ShopTexName);
}

bool UIWorldMapStageButton::isCleared() const {
    return User::Instance().userStageData().IsClearStage(m_stageTableId);
}

bool UIWorldMapStageButton::isLatest() const {
    return User::Instance().userStageData().GetLatestStageId() == m_stageTableId;
}

bool UIWorldMapStageButton::hasRoomForPhoto() const {
    // This has to match the marker's condition in initialize, since the photo and the dancer's
    // bubble take nearly the same place above the button.
    return !isLatest() && (isCleared() || !table<DancerTable>().containStageConditionByStageId(m_stageTableId));
}

void UIWorldMapStageButton::onClick() {
    SoundHelper::click();
    GameUIManager::Instance().openStageWindow(UIStageWindowCreateData::beforePlay(m_stageTableId));
}

void UIWorldMapStageButton::loadPlayScene() const {
    GameSceneManager::Instance().loadScene(eScene::Play, PlayLoadSceneData{.stageTableId = m_stageTableId}, true);
}

} // namespace Glimmerstep
