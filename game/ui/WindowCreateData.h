#pragma once

#include "engine/core/Ref.h"
#include "framework/ui/UIWindow.h"
#include "game/data/tables/ShopTables.h"
#include "game/foundation/messages/GameSignals.h"

#include <string>
#include <vector>

// What each window is opened with. They stand apart from the windows so that any screen can open any window without
// knowing its class.
namespace Glimmerstep {

struct UIDancerWindowCreateData : UIWindowCreateData {
    int m_dancerIdx = 0;
};

struct UIClubWindowCreateData : UIWindowCreateData {
    int m_clubIdx = 0;
};

enum class eShopTab { Dancer = 1, Deco = 2, GoldBox = 3, Gold = 4, Heart = 5 };

struct UILobbyShopWindowCreateData : UIWindowCreateData {
    eShopTab tabId = eShopTab::Dancer;
};

enum class eStageResult { None = 0, Clear = 1, Fail = 2 };

struct UIStageWindowCreateData : UIWindowCreateData {
    UIStageWindowCreateData(int stageTableId, int stars, int playScore, eStageResult resultType)
        : stageTableId(stageTableId), stars(stars), playScore(playScore), resultType(resultType) {}
    /// The window before a play, with the player's best stars and score of the stage.
    static UIStageWindowCreateData beforePlay(int stageTableId);

    int stageTableId;
    int stars;
    int playScore;
    eStageResult resultType;
};

class UIStageWindowBoostButton;

struct UIBoostShopWinodwCreateData : UIWindowCreateData {
    /// The boost's sprite.
    std::string fileName;
    int blocknameId = 0;
    BoostItemShopRow::BoostItem boostItem;
    Ref<UIStageWindowBoostButton> boostButton;
};

struct UIOutOfMovesWindowCreateData : UIWindowCreateData {
    enum class FailType { Moves = 0, Bomb = 1, Both = 2 };
    FailType failType = FailType::Moves;
};

enum class eTipType { Clicker = 1, Puzzle = 2 };
enum class eTipClicker { Goods, CollectGold, Dancer, Deco };
enum class eTipPuzzle {
    MakingItem,
    MakeMakingItem,
    BoostItem,
    MixMakingItem,
    Obstacle,
    Obstacle2,
    Mission,
    StageClear
};

struct UITipWindowCreateData : UIWindowCreateData {
    eTipType type = eTipType::Clicker;
    eTipClicker clickerIndex = eTipClicker::Goods;
    eTipPuzzle puzzleIndex = eTipPuzzle::MakingItem;
};

struct UIMessageWindowCreateData : UIWindowCreateData {
    MessageWindowRequest message;
};

struct UIPauseMessageWindowCreateData : UIWindowCreateData {
    /// Runs as the window opens.
    Action initCallBack;
    /// Runs once, however the window goes away.
    Action closeCallback;
};

struct UINotEnoughMessageWindowCreateData : UIWindowCreateData {
    enum class eType { Gold = 0, Heart = 1, Star = 2 };
    eType type = eType::Gold;
};

/// One thing that the player has received.
struct AcquireItem {
    std::string spriteName;
    std::string textCount;
};

struct UIAcquireItemMessageWindowCreateData : UIWindowCreateData {
    std::string desc;
    std::vector<AcquireItem> items;
    /// Runs after the window has closed. May be empty.
    Action callback;
};

} // namespace Glimmerstep
