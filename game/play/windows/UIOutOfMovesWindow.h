#pragma once

#include "engine/ui/Button.h"
#include "game/play/hud/UIPlayTopMission.h"
#include "game/ui/GameUIWindow.h"
#include "game/ui/WindowCreateData.h"

namespace Glimmerstep {

class PlayScene;

/// The offer to go on, for an advert, when the moves have run out or a count-down has. Closing it loses the stage.
class UIOutOfMovesWindow final : public GameUIWindow {
public:
    using FailType = UIOutOfMovesWindowCreateData::FailType;

    static void build(Object& root);

    void initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) override;
    void onAds();
    void onGiveUp() { onClose(); }

private:
    eResource openingSound() const override { return eResource::SEOutOfMoves; }
    void leave(Action lastCallback) override;
    void setAdsResult();

    Ref<UIPlayTopMission> m_uiPlayMission;
    Ref<Button> m_btnAdsMoves;
    Ref<Text> m_textBtnAdsMoves;
    Ref<Text> m_title;
    Ref<Text> m_desc;
    Ref<PlayScene> m_playScene;
    FailType m_failType = FailType::Moves;
    /// What the advert adds to the moves and to the count-downs; none when it has no row.
    int m_extraTurns = 0;
    bool m_isShowAds = false;
};

} // namespace Glimmerstep
