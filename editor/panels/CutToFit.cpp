/*
 * Cuts one character at a time from the end and measures again, until the text fits or none is
 * left.
 */
#include "editor/panels/CutToFit.h"

namespace Glimmerstep::FieldEditor {

void showCutToFit(Text& label, const std::string& text) {
    const std::string ellipsis = hasGlyphsFor("\u2026") ? "\u2026" : "...";
    label.setText(text);
    for (std::string kept = text; label.overflows() && !kept.empty();) {
        dropLastCharacter(kept);
        label.setText(kept + ellipsis);
    }
}

} // namespace Glimmerstep::FieldEditor
