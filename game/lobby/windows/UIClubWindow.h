/*
 * Declares the purchase window, whose build function fills the references before initialize and
 * refresh use them.
 */
#pragma once

#include "game/ui/GameUIWindow.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Glimmerstep {

/// A club that is for sale.
class UIClubWindow final : public GameUIWindow {
public:
    static void build(Object& root);

    void initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) override;
    void refresh() override;
    void onBuy();

private:
    Ref<Image> m_imgSumnail;
    Ref<Text> m_textSubject;
    Ref<Text> m_textDescrypt;
    Ref<Text> m_textCondition;
    Ref<Button> m_btnBuy;
    Ref<Text> m_textBuyCost;
    // Set by initialize, then used by refresh and onBuy to find the club's row.
    int m_clubIdx = 0;
};

} // namespace Glimmerstep
