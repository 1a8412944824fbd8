/*
 * Declares the dancer window, its scroll list and the list's portraits, with the data that each is
 * created from. The window passes its own pointer to the list, and the list passes it on to each
 * portrait. Through it a portrait switches the window to its dancer and asks which one is shown.
 */
#pragma once

#include "framework/ui/widgets/UIScrollView.h"
#include "game/ui/GameUIWindow.h"

#include <vector>

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Glimmerstep {

class UIDancerWindow;
struct DancerRow;

struct UIDancerWindowScrollItemCreateData : UIScrollItemCreateData {
    int m_dancerIdx = 0;
    // Has to be set by the creator, since onClick and refresh call straight through it.
    UIDancerWindow* m_window = nullptr;
};

/// One portrait in the row of a club's dancers.
class UIDancerWindowScrollItem final : public UIScrollItem {
public:
    static void build(Object& root);

    void initialize(const UIScrollItemCreateData& createData) override;
    void onClick() override;
    void refresh() override;
    int DancerIdx() const { return m_dancerIdx; }

private:
    Ref<Image> m_imgSumnail;
    Ref<Object> m_imgSelect;
    Ref<Object> m_imgUpgradeCondition;
    Ref<Object> m_lock;
    Ref<Button> m_button;
    Ref<UIDancerWindow> m_window;
    int m_dancerIdx = 0;
};

struct UIDancerWindowScrollViewCreateData : UIScrollViewCreateData {
    // The list takes only the id from each row.
    std::vector<const DancerRow*> m_dancerRowList;
    UIDancerWindow* m_dancerWindow = nullptr;
};

class UIDancerWindowScrollView final : public UIScrollView {
public:
    void initialize(const UIScrollViewCreateData& createData) override;
};

/// A dancer's story, income and upgrade, with the club's other dancers a touch away.
class UIDancerWindow final : public GameUIWindow {
public:
    static void build(Object& root);

    void initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) override;
    // Redraws the dancer already shown; the overload below can change which one that is.
    void refresh() override { refresh(m_dancerIdx); }
    void refresh(int dancerIdx);
    int DancerIdx() const { return m_dancerIdx; }
    void onUpgrade();

private:
    Ref<Image> m_imgSumnail;
    Ref<Text> m_textSubject;
    Ref<Text> m_textDescrypt;
    Ref<Text> m_textCurCollectGold;
    Ref<Text> m_textUpCollectGold;
    Ref<Text> m_textUpgradeGold;
    Ref<Button> m_btnUpgrade;
    Ref<UIDancerWindowScrollView> m_dancerScrollView;
    int m_dancerIdx = 0;
};

} // namespace Glimmerstep
