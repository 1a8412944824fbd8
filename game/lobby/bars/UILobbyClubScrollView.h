/*
 * Declares the club list and its tiles. The view passes each tile a club id through the creation
 * data, and the tile works out everything else from that id.
 */
#pragma once

#include "framework/ui/widgets/UIScrollView.h"
#include "game/foundation/Glimmerstep.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Glimmerstep {

struct UILobbyClubScrollItemCreateData : UIScrollItemCreateData {
    // Zero stands for no club until the view fills in a row's id.
    int m_clubIdx = 0;
};

/// One club's tile, with how full its gold box is.
class UILobbyClubScrollItem final : public UIScrollItem {
public:
    // Serves as the list's item template, so it builds the parts without knowing the club;
    // `initialize` supplies that later.
    static void build(Object& root);

    void initialize(const UIScrollItemCreateData& createData) override;
    void refresh() override;
    void onClick() override;
    void open();
    void close();

    void onFrame() override;

private:
    bool isOnShow() const;

    Ref<Image> m_itemImg;
    Ref<Image> m_gauge;
    Ref<Text> m_textClubName;
    Ref<Image> m_imgClubNumber;
    Ref<Object> m_onShow;
    Ref<Object> m_lock;
    int m_clubIdx = 0;
};

class UILobbyClubScrollView final : public UIScrollView {
public:
    /// Adds every club, hidden until `open`.
    void initialize(const UIScrollViewCreateData& createData) override;
    // Const because it changes the tiles and not the view itself.
    void open() const;
    void close() const;
    bool isOpen() const;
};

} // namespace Glimmerstep
