#pragma once

#include "engine/scene/Templates.h"
#include "game/data/tables/eAdsSystem.h"
#include "game/ui/UIAcquireGoodsButton.h"
#include "game/ui/stage/UIStageWindowParts.h"
#include "game/ui/stage/UIStageWinodwBoost.h"

namespace Glimmerstep {

class UIStageWindowFriend;

/// Stands before and after every stage, in one of three layouts. Opening it on a lost stage takes that stage's heart.
class UIStageWindow final : public GameUIWindow {
public:
    static void build(Object& root);

    UIStageWindow() : GameUIWindow(Motion::Scaled) {}

    void initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) override;
    /// Shows the friend ranking, which the shipped game leaves off.
    void initializeFriend();
    void Dispose() override;

    using GameUIWindow::onClose;
    /// In the play scene this also leads back to the world map.
    void onClose() override;
    void onClickStart();
    void onNext();
    void onRetry();
    void onOpenItemShop();

private:
    void initializeClear(int score);
    void initializePreparation();
    void showTargetScore();
    void initializeStars(int stars);
    void initializeGoldBoxFullButton();
    void initializeAcquireGoodsButton(UIAcquireGoodsButton& button, eCountType type, eAdsSystem placement);
    void countUpScore(int score);
    static bool checkHeart();
    void loadPlayScene();
    void leaveFor(int stageBefore);

    Ref<Text> m_textLevel;
    std::vector<Ref<UIStageWindowStar>> m_uiStars;
    Ref<Object> m_objStars;
    Ref<Object> m_effectStar;
    /// What only one layout, or for the preparation two, has.
    Ref<Object> m_objPreparation;
    /// Over the top bar's, with the preparation.
    Ref<Object> m_objWallet;
    Ref<Object> m_objBeforePlay;
    Ref<Object> m_objFail;
    Ref<Object> m_objClear;
    Ref<Object> m_objBackEffect;
    Ref<Text> m_textTargetScore;
    Ref<UIStageWinodwBoost> m_stageWindowBoost;
    Ref<UIAcquireGoodsButton> m_btnAdsGold;
    Ref<UIAcquireGoodsButton> m_btnAdsHeart;
    Ref<UIAcquireGoodsButton> m_btnAdsStar;
    Ref<Text> m_textResultScore;
    Ref<UIStageWindowGoldBoxFullButton> m_btnGoldBoxFull;
    Ref<Object> m_infoGuide;
    Ref<UIStageWindowMissionGauge> m_uiMissionGauge;
    Ref<UIStageWindowFriend> m_uiFriend;
    int m_stageTableId = 0;
    eStageResult m_stageResult = eStageResult::None;
};

void registerStageWindowTemplates(Templates& templates);

} // namespace Glimmerstep
