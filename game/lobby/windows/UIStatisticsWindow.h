#pragma once

#include "framework/ui/widgets/UIScrollView.h"
#include "game/ui/GameUIWindow.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Glimmerstep {

struct ClubRow;

struct UIStatisticsWindowScrollItemCreateData : UIScrollItemCreateData {
    const ClubRow* m_clubRow = nullptr;
};

/// One club's income and decorations, and its gold box as it fills.
class UIStatisticsWindowScrollItem final : public UIScrollItem {
public:
    static void build(Object& root);

    void initialize(const UIScrollItemCreateData& createData) override;
    void refresh() override;
    void onFrame() override { refresh(); }

private:
    void initializeClub();
    void initializeText();
    void initializeDeco();
    /// Adds an empty socket, and returns its picture.
    Image& addDecoIcon();

    Ref<Text> m_clubName;
    Ref<Text> m_textGold;
    Ref<Text> m_textTime;
    Ref<Image> m_imgClub;
    Ref<Text> m_textBuff;
    Ref<Object> m_decoContent;
    const ClubRow* m_clubRow = nullptr;
};

class UIStatisticsWindowScrollView final : public UIScrollView {
public:
    void initialize(const UIScrollViewCreateData& createData) override;
};

class UIStatisticsWindow final : public GameUIWindow {
public:
    static void build(Object& root);

    void initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) override;

private:
    Ref<UIStatisticsWindowScrollView> m_scrollView;
};

} // namespace Glimmerstep
