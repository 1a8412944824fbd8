#pragma once

#include "framework/ui/UIPanel.h"
#include "game/foundation/messages/GameSignals.h"
#include "game/ui/kit/Widgets.h"

namespace Glimmerstep {

/// One amount of the player's wallet. It follows the wallet by itself; gold rolls to its new value.
class UIStageWindowGoods final : public UIPanel {
public:
    using eCountType = Glimmerstep::eCountType;

    /// A handler adds a plus sign. `changes` is the message that it follows.
    static UIStageWindowGoods& build(Object& parent, std::string name, const Kit::Box& box, eCountType type,
                                     Kit::Handler onAdd = {},
                                     GameSignals::CountSignal& changes = gameSignals().stageWindowGoodsRefresh);
    /// A window's counter, in a strip of `windowRoot` that lies where the top bar does, on the bar's place of that
    /// amount: over the dimmed bar one wallet shows, and in the play scene, which has no bar, it stands where the
    /// bar would. The window's open and close tweens leave it still.
    static UIStageWindowGoods& buildOverTopBar(Object& windowRoot, std::string name, eCountType type);

    explicit UIStageWindowGoods(eCountType type) : m_type(type) {}

    /// Shows the amount as it is now.
    void refresh() override;
    /// Where gains fly to.
    Object& icon() const { return *m_icon; }

    void onActivate() override { refresh(); }

private:
    void onChanged(eCountType type, const BigInt& oldValue, const BigInt& value);
    Routine coRefreshAni(BigInt oldValue, BigInt value);

    eCountType m_type;
    Ref<Text> m_goods;
    Ref<Object> m_icon;
    RoutineHandle m_routine;
};

} // namespace Glimmerstep
