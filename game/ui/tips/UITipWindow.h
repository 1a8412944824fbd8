#pragma once

#include "engine/scene/Object.h"
#include "game/ui/GameUIWindow.h"
#include "game/ui/UIWindowTabItem.h"

namespace Engine {
class ScrollRect;
}

namespace Glimmerstep {

/// The help: a book of picture pages about the club, and one about the puzzle.
class UITipWindow : public GameUIWindow {
public:
    static void build(Object& root);

    UITipWindow() : GameUIWindow(Motion::Scaled) {}

    void initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) override;

private:
    Ref<ScrollRect> m_clickerScrollSnap;
    Ref<ScrollRect> m_puzzleScrollSnap;
    Ref<UITab> m_tab;
};

/// A tab that shows its book while it is selected.
class UITipTabItem : public UIWindowTabItem {
public:
    UITipTabItem(IntKey id, const Kit::TabParts& parts, Object& book) : UIWindowTabItem(id, parts), m_book(book) {}

    void select() override;
    void unselect() override;

private:
    Ref<Object> m_book;
};

} // namespace Glimmerstep
