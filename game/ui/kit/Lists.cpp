/*
 * Builds groups that arrange their children, and the scrolling lists that rest on them. Rows,
 * columns and grids come straight from addArranged, while addList puts such a group inside a
 * clipped view and hands it to a ScrollRect as its content. A paged list is a horizontal list
 * without spacing, with a row of dots beside it that follows the scroller by asking for its page
 * and page count in each late frame.
 */
#include "game/ui/kit/Lists.h"

#include "engine/ui/Layout.h"
#include "game/ui/kit/Elements.h"

namespace Glimmerstep::Kit {

namespace {

constexpr float kDotSize = 28;

/// Keeps one dot for each page of a list, and lights that of the page in view.
class PageDots : public Component {
public:
    explicit PageDots(ScrollRect& pages) : m_pages(pages) {}

    void onLateFrame() override {
        // Both counters start at 0, so nothing happens until the list reports a page. After that,
        // dots are touched only when the page or the number of pages differs from what they show.
        if (m_pages && (m_pages->page() != m_litPage || m_pages->pageCount() != m_pageCount))
            show(m_pages->page(), m_pages->pageCount());
    }

private:
    void show(int litPage, int pageCount) {
        m_litPage = litPage;
        m_pageCount = pageCount;
        // Dots are added but never removed. When 5 pages shrink to 3, the last two dots are only
        // switched off, ready for reuse. The row must hold nothing but dots, since the loop below
        // expects an Image on every child.
        while (std::ssize(object().children()) < pageCount)
            addIcon(object(), "Dot", sized(kDotSize));
        for (int page = 0; const auto& dot : object().children()) {
            dot->setActive(page < pageCount);
            // The increment belongs here, after setActive has used the same index; moved up, it
            // would shift the dots by one.
            dot->get<Image>()->setSprite(page++ == litPage ? "dot_on" : "dot_off");
        }
    }

    Ref<ScrollRect> m_pages;
    int m_litPage = 0;
    int m_pageCount = 0;
};

Object& addArranged(Object& parent, std::string name, const Box& box, const Layout::Settings& settings) {
    return addGroup(parent, std::move(name), box).add<Layout>(settings).object();
}

ScrollRect& addList(Object& parent, std::string name, const Box& box, Layout::Settings settings) {
    // Only a row scrolls sideways; columns and grids both scroll vertically.
    const bool isRow = settings.flow == Layout::Flow::Row;
    const Vec2 start = isRow ? Anchor::Left : Anchor::Top;
    // Replaces whatever alignment the caller passed. Alignment, anchor and pivot must all name the
    // same edge, so that the content keeps its first item there and grows away from it.
    settings.alignment = start;
    settings.fitsContent = true;

    Object& view = addGroup(parent, std::move(name), box).setClipsChildren(true);
    Object& content = addArranged(view, "Content", {.size = box.size, .anchor = start}, settings).setPivot(start);
    return view.add<ScrollRect>(content, isRow ? ScrollRect::Axis::Horizontal : ScrollRect::Axis::Vertical);
}

} // namespace

Object& addRow(Object& parent, std::string name, const Box& box, float spacing) {
    return addArranged(parent, std::move(name), box, {.flow = Layout::Flow::Row, .spacing = spacing});
}

Object& addColumn(Object& parent, std::string name, const Box& box, float spacing) {
    return addArranged(parent, std::move(name), box, {.flow = Layout::Flow::Column, .spacing = spacing});
}

Object& addGrid(Object& parent, std::string name, const Box& box, int columns, float spacing) {
    return addArranged(parent, std::move(name), box,
                       {.flow = Layout::Flow::Grid, .spacing = spacing, .gridColumns = columns});
}

ScrollRect& addVerticalList(Object& parent, std::string name, const Box& box, float spacing, int columns) {
    // With one column or fewer the list is a plain column, and the column count plays no part in
    // choosing the flow beyond that.
    return addList(parent, std::move(name), box,
                   {.flow = columns > 1 ? Layout::Flow::Grid : Layout::Flow::Column,
                    .spacing = spacing,
                    .padding = {.top = spacing, .bottom = spacing},
                    .gridColumns = columns});
}

ScrollRect& addHorizontalList(Object& parent, std::string name, const Box& box, float spacing) {
    return addList(parent, std::move(name), box,
                   {.flow = Layout::Flow::Row, .spacing = spacing, .padding = {.left = spacing, .right = spacing}});
}

ScrollRect& addPagedList(Object& parent, std::string name, const Box& box) {
    // The name is copied, not moved, because the dots need it below. Spacing is 0 so that each
    // page begins exactly one view's width after the last.
    ScrollRect& pages = addHorizontalList(parent, name, box, 0);
    pages.setPaged(true);
    // The dots are a sibling of the view, which would clip them as children. For a box 400 high at
    // offset 0, their middle lies at -222.
    const Box dots{box.offset - Vec2(0, box.size.y / 2 + 22), {box.size.x, kDotSize}, box.anchor};
    addRow(parent, name + "Dots", dots, 2).add<PageDots>(pages);
    return pages;
}

Object& addPage(ScrollRect& pages, std::string name) {
    // Takes the view's size at this moment; pages already made do not follow a later change of it.
    return addGroup(pages.content(), std::move(name), {.size = pages.object().size()});
}

} // namespace Glimmerstep::Kit
