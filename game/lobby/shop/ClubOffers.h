#pragma once

#include "game/ui/shop/UIShopScrollItem.h"
#include "game/ui/shop/UIShopScrollView.h"

// The lobby shop's lists of what a club can have. Each begins with the club that is on show.

namespace Engine {
class Text;
}

namespace Glimmerstep {

struct ClubRow;
struct DancerRow;
struct DecoRow;

class UILobbyShopDancerScrollView : public UIShopScrollView {
public:
    static bool hasAffordable();

private:
    void addItems() override;
};

class UILobbyShopDecoScrollView : public UIShopScrollView {
public:
    static bool hasAffordable();

private:
    void addItems() override;
};

class UILobbyShopGoldBoxScrollView : public UIShopScrollView {
public:
    static bool hasAffordable();

private:
    void addItems() override;
};

/// A row for something that belongs to a club.
class UILobbyShopScrollItem : public UIShopScrollItem {
protected:
    /// For the builders.
    void buildClubRow();

    void setClub(int clubIdx);
    /// Also the name and the picture of the dancer or decoration made for, which it returns.
    template <class Row>
    const Row& showThing(const UIScrollItemCreateData& createData, int Row::*nameIdx);
    /// What the player does not own is a silhouette.
    void showOwned(bool isOwned);
    /// Marks the purchase on the picture.
    void showEffect() const;

    const ClubRow* m_club = nullptr;
    Ref<Text> m_textName;
    Ref<Text> m_textClubName;
    /// What it gives, or what it waits for.
    Ref<Text> m_textDetail;

private:
    Ref<Image> m_imgClubNumber;
};

/// Hires a dancer for stars.
class UILobbyShopDancerScrollItem : public UILobbyShopScrollItem {
public:
    static void build(Object& root);

    void initialize(const UIScrollItemCreateData& createData) override;
    void refresh() override;
    void onClick() override;

private:
    void accept();

    const DancerRow* m_dancer = nullptr;
    Ref<Object> m_income;
    Ref<Text> m_textGoldPerSec;
};

class UILobbyShopDecoScrollItem : public UILobbyShopScrollItem {
public:
    static void build(Object& root);

    void initialize(const UIScrollItemCreateData& createData) override;
    void refresh() override;
    void onClick() override;

private:
    void buyDeco();

    const DecoRow* m_deco = nullptr;
};

/// Extends a club's gold box by one level.
class UILobbyShopGoldBoxScrollItem : public UILobbyShopScrollItem {
public:
    static void build(Object& root);

    void initialize(const UIScrollItemCreateData& createData) override;
    void refresh() override;
    void onClick() override;
};

} // namespace Glimmerstep
