#pragma once

#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "framework/ui/ScreenFitters.h"
#include "framework/ui/widgets/UIButton.h"
#include "game/data/eItem.h"
#include "game/foundation/Glimmerstep.h"

#include <map>

namespace Glimmerstep {

class PlayScene;
struct ItemRow;

struct UIPlayItemButtonCreateData : UIButtonCreateData {
    UIPlayItemButtonCreateData(PlayScene& playScene, eItem itemType) : playScene(playScene), itemType(itemType) {}

    PlayScene& playScene;
    eItem itemType;
};

/// Takes an item in hand or puts it back. With none left for this stage it offers one for an advert, once.
class UIPlayItemButton final : public UIButton {
public:
    static void build(Object& root, eItem item);

    void initialize(const UIButtonCreateData& createData, Action callback) override;
    void onClick() override;
    void refresh() override;

private:
    int remainCount() const;
    void showAds();
    void receiveAdsItem();

    Ref<PlayScene> m_playScene;
    eItem m_itemType = eItem::None;
    const ItemRow* m_itemRow = nullptr;
    Ref<Image> m_icon;
    Ref<Object> m_imgAds;
    Ref<Text> m_textTotalCount;
    Ref<Text> m_textRemainCount;
    bool m_isUseAds = false;
};

/// The bar of items below the board.
class UIPlayBottom final : public UIIphoneXAnchoredPositionAdjust {
public:
    static UIPlayBottom& build(Object& parent);

    void initialize(PlayScene& playScene);
    UIPlayItemButton& getItemButton(eItem item) const { return *m_itemButtons.at(item); }
    /// Moves down into the banner's place for a player who bought the adverts off.
    void noAds();

private:
    std::map<eItem, Ref<UIPlayItemButton>> m_itemButtons;
};

} // namespace Glimmerstep
