#pragma once

#include "framework/ui/UIPanel.h"
#include "framework/ui/widgets/UIButton.h"
#include "game/data/tables/ShopTables.h"
#include "game/scenes/LoadSceneData.h"
#include "game/ui/GameUIWindow.h"
#include "game/ui/kit/Buttons.h"

namespace Glimmerstep {

struct UIStageWindowBoostButtonCreateData : UIButtonCreateData {
    std::string spriteName;
    BoostItemShopRow::BoostItem boostItem;
};

/// One boost. Switching it on takes its price, and switching it off gives that back; until the stage starts, the price
/// is held (`UserUserData::holdGold`), so that a game that ends meanwhile gives it back too.
class UIStageWindowBoostButton final : public UIButton {
public:
    static void build(Object& root);

    void initialize(const UIButtonCreateData& createData, Action callback) override;
    void onClick() override;

    bool isEquip() const { return m_imgEquipBg->isActive(); }
    /// With too little gold it stays off, and the shortage window opens.
    void equipBlock(bool equip);
    const BoostItemShopRow::BoostItem& boostItem() const { return m_boostItem; }

private:
    Ref<Image> m_imgIcon;
    Ref<Object> m_imgEquipBg;
    Ref<Text> m_price;
    BoostItemShopRow::BoostItem m_boostItem;
};

/// The three boosts of a stage. Unless they are handed over to a play, their gold comes back when the panel goes.
class UIStageWinodwBoost final : public UIPanel {
public:
    static UIStageWinodwBoost& build(Object& parent, const Kit::Box& box);

    void initialize(int stageTableId);
    bool isEquip(int slotIndex) const { return m_boostItems.at(slotIndex)->isEquip(); }
    void equipBlock(int slotIndex, bool equip) { m_boostItems.at(slotIndex)->equipBlock(equip); }
    void equipBlocks(bool equip);
    /// Writes the boosts that are on into the record of a play. They are spent from then on.
    void handOver(PlayLoadSceneData& play);

    void Dispose() override;
    void onAppQuit() override { Dispose(); }

private:
    void refundWhilePaused(bool isPaused);

    std::vector<Ref<UIStageWindowBoostButton>> m_boostItems;
    std::vector<Ref<UIStageWindowBoostButton>> m_offWhilePaused;
    bool m_isHandedOver = false;
};

/// A window of its own for buying one boost.
class UIBoostShopWindow final : public GameUIWindow {
public:
    static void build(Object& root);

    UIBoostShopWindow() : GameUIWindow(Motion::Scaled) {}

    void initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) override;
    void onClick();

private:
    Ref<Image> m_imgBoostBlock;
    Ref<Text> m_textItemName;
    Ref<Text> m_price;
    Ref<Button> m_btnBuy;
    Ref<UIStageWindowBoostButton> m_boostButton;
};

} // namespace Glimmerstep
