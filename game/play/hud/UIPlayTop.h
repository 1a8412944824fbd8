#pragma once

#include "framework/ui/ScreenFitters.h"
#include "game/data/eItem.h"
#include "game/play/hud/UIPlayTopMission.h"

namespace Glimmerstep {

class PlayScene;

/// A star on the score gauge. Once lit it stays lit.
class UIPlayTopStar final : public Component {
public:
    /// `fraction` is how far along the gauge it sits.
    static UIPlayTopStar& build(Object& gauge, float fraction);

    void activeStar() { m_effectStar->setActive(true); }

private:
    Ref<Object> m_effectStar;
};

/// The score, and the gauge that it fills past the stars.
class UIPlayTopScore final : public UIPanel {
public:
    static UIPlayTopScore& build(Object& parent, const Kit::Box& box);

    void initialize(const PlayDataController& playData);
    void refresh() override;

private:
    float fractionOf(int score) const;

    const PlayDataController* m_playDataController = nullptr;
    std::vector<Ref<UIPlayTopStar>> m_stars;
    Ref<Image> m_imgGauge;
    Ref<Text> m_textPlayScore;
};

/// Covers the top bar with what the item in hand does.
class UIPlayItemDescription final : public UIPanel {
public:
    static UIPlayItemDescription& build(Object& parent);

    void setActiveItemDesc(bool active, eItem type);

private:
    Ref<Image> m_icon;
    Ref<Text> m_desc;
};

/// The bar above the board: stage, moves, score and goal.
class UIPlayTop final : public UIIphoneXAnchoredPositionAdjust {
public:
    static UIPlayTop& build(Object& parent);

    void initialize(PlayScene& playScene);
    void setTurn(int turn);
    void refreshTopScore() { m_uiPlayTopScore->refresh(); }
    UIPlayTopMission& missions() const { return *m_uiPlayTopMission; }
    void setActiveItemDesc(bool active, eItem type) { m_uiItemDesc->setActiveItemDesc(active, type); }
    /// Opens the options, but only while the stage runs.
    void onSetting();

private:
    void showMovesAreLow(bool areLow);

    Ref<PlayScene> m_playScene;
    Ref<UIPlayTopMission> m_uiPlayTopMission;
    Ref<UIPlayTopScore> m_uiPlayTopScore;
    Ref<UIPlayItemDescription> m_uiItemDesc;
    Ref<Text> m_textTurn;
    Ref<Component> m_lowMovesPulse;
    Ref<Text> m_textLevel;
    Ref<Text> m_textTargetScore;
};

} // namespace Glimmerstep
