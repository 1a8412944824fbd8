#pragma once

#include "engine/ui/InputField.h"
#include "game/ui/GameUIWindow.h"

namespace Glimmerstep {

/// Takes a promotional code, in any case, and grants its reward once. A code that pays is taken out of the field.
class UICouponWindow final : public GameUIWindow {
public:
    static void build(Object& root);

    void onOk();

private:
    Ref<InputField> m_inputField;
};

} // namespace Glimmerstep
