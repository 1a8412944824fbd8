/*
 * Switches a tab between its two looks: select() and unselect() both end in showSelected(), so
 * highlight and title colour cannot disagree.
 */
#include "game/ui/UIWindowTabItem.h"

#include "game/ui/kit/Widgets.h"

namespace Glimmerstep {

UIWindowTabItem::UIWindowTabItem(IntKey id, const Kit::TabParts& parts)
    : UITabItem(id), m_markPointer(parts.mark), m_selectImage(parts.selected), m_textTitle(parts.title) {}

void UIWindowTabItem::showSelected(bool isSelected) {
    m_selectImage->object().setActive(isSelected);
    m_textTitle->setColor(isSelected ? m_selectColor : m_unselectColor);
}

} // namespace Glimmerstep
