#pragma once

#include "engine/ui/ScrollRect.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/widgets/UIScrollView.h"
#include "game/ui/WindowCreateData.h"
#include "game/ui/kit/Buttons.h"

namespace Glimmerstep {

struct UIStageWindowFriendScrollItemCreateData : UIScrollItemCreateData {
    /// May be null.
    SpritePtr photo;
    int score = 0;
    std::string name;
    int rank = 0;
};

class UIStageWindowFriendScrollItem final : public UIScrollItem {
public:
    static void build(Object& root);

    void initialize(const UIScrollItemCreateData& createData) override;

private:
    Ref<Image> m_imgPhoto;
    Ref<Text> m_textRank;
    Ref<Text> m_textScore;
    Ref<Text> m_textName;
};

class UIStageWindowFriendScrollView final : public UIScrollView {
public:
    /// Adds a row with the next rank.
    void addRank(std::string name, SpritePtr photo, int score);
    /// The player alone, as a guest.
    void addFakeMeRankingScrollItem(int stageId);
};

/// The player's friends, ranked by their score on one stage. It lives in the stage window, so the answers that arrive
/// after that has closed are dropped.
class UIStageWindowFriend final : public UIPanel {
public:
    /// The panel is hidden until it is initialized.
    static UIStageWindowFriend& build(Object& parent, const Kit::Box& box);

    void initialize(int stageId, eStageResult stageResult);
    void onFaceBookLogin();
    void onAppPause(bool isPaused) override;

private:
    void onTweenScale();
    void initRanking();
    /// After a win it reports the player's score, once; the answer either way is the ranking.
    void requestByStageResult();
    void setRankDatas();
    void onLoginResult(bool success);
    void loginSuccessFaceBook();

    Ref<Button> m_btnFacebookLogin;
    Ref<UIStageWindowFriendScrollView> m_friendScrollView;
    Ref<ScrollRect> m_scrollRect;
    Ref<Object> m_objLoginReward;
    Ref<Text> m_textLoginRewardCount;
    Ref<Text> m_textConnectInternet;
    int m_stageId = 0;
    eStageResult m_stageResult = eStageResult::None;
    bool m_isRequestedStageClear = false;
};

} // namespace Glimmerstep
