#pragma once

#include "framework/ui/widgets/UIScrollView.h"
#include "game/ui/GameUIWindow.h"

#include <string_view>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Glimmerstep {

struct ClubRow;
struct DecoRow;

/// One decoration of a club in its socket: its picture shows once the player owns it.
class UIStatisticsWindowDecoIcon final : public Component {
public:
    static UIStatisticsWindowDecoIcon& build(Object& parent);

    /// Names the socket after the decoration: "Deco3".
    void initialize(const DecoRow& deco);
    void setIcon(std::string_view sprite);
    /// Shows or hides the picture; the socket keeps its place.
    void setActive(bool active);
    int DecoIdx() const { return m_decoIdx; }

private:
    int m_decoIdx = 0;
    Ref<Image> m_decoIcon;
};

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
