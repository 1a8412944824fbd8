/*
 * Shows the combo count from a minimum taken from the tables, and lets it fade after a delay
 * unless a new count arrives first.
 */
#include "game/play/hud/UICombo.h"

#include "engine/scene/Object.h"
#include "game/data/tables/GameTableManager.h"

namespace Glimmerstep {

int UICombo::lowestComboCount() {
    return tables().getCommonIntValue(eCommon::ComboBear);
}

void UICombo::setComboCount(int count) {
    m_isEnd = false;
    // Stops a fade still waiting from the last endCombo(), which would hide the new count.
    m_ending.stop();
    m_textComboCount->setText(std::to_string(count));
    m_aniComboText->object().setActive(count >= lowestComboCount());
    if (count >= lowestComboCount())
        m_aniComboText->play(count == lowestComboCount() ? kStart : kGoOn);
}

void UICombo::playComboBear() {
    m_aniComboBear->object().setActive(false).setActive(true);
}

void UICombo::endCombo(float delay) {
    // Repeated calls leave the first delay running.
    if (m_aniComboText->object().isActive() && !std::exchange(m_isEnd, true))
        m_ending = startRoutine(coEnd(delay));
}

Routine UICombo::coEnd(float delay) {
    co_await seconds(delay);
    m_aniComboText->play(kEnd);
}

} // namespace Glimmerstep
