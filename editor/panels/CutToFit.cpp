#include "editor/panels/CutToFit.h"

namespace Glimmerstep::FieldEditor {

namespace {

bool isContinuation(char byte) {
    constexpr unsigned char kContinuationMask = 0xC0;
    constexpr unsigned char kContinuation = 0x80;
    return (static_cast<unsigned char>(byte) & kContinuationMask) == kContinuation;
}

} // namespace

void showCutToFit(Text& label, const std::string& text) {
    const std::string ellipsis = hasGlyphsFor("\u2026") ? "\u2026" : "...";
    label.setText(text);
    for (std::string kept = text; label.overflows() && !kept.empty();) {
        do
            kept.pop_back();
        while (!kept.empty() && isContinuation(kept.back()));
        label.setText(kept + ellipsis);
    }
}

} // namespace Glimmerstep::FieldEditor
