#pragma once

#include "framework/ui/widgets/UIScrollView.h"
#include "game/foundation/Glimmerstep.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Glimmerstep {

class ScheduleWork;
struct MoreGamesRow;

struct UIMoreGamesScrollItemCreateData : UIScrollItemCreateData {
    const MoreGamesRow* moreGamesRow = nullptr;
};

/// An entry that opens its store page.
class UIMoreGamesScrollItem : public UIScrollItem {
public:
    static void build(Object& root);

    void initialize(const UIScrollItemCreateData& createData) override;
    void onClick() override;

protected:
    /// For the builders. Returns the card's face.
    Object& buildCard();

    const MoreGamesRow* m_moreGamesRow = nullptr;

private:
    Ref<Image> m_imgGame;
    Ref<Text> m_name;
};

/// An entry that also gives a gift, and then counts down to the next.
class UIMoreGamesRewardScrollItem : public UIMoreGamesScrollItem {
public:
    static void build(Object& root);

    void initialize(const UIScrollItemCreateData& createData) override;
    void onClick() override;
    void refresh() override;
    void onFrame() override { refresh(); }

private:
    /// Null while the gift is ready.
    const ScheduleWork* coolDown() const;
    static void acquireRewardItem();

    Ref<Image> m_imgItem;
    Ref<Text> m_remainTime;
};

} // namespace Glimmerstep
