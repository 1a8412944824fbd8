#pragma once

#include "framework/ui/UIPanel.h"
#include "framework/ui/widgets/UIScrollView.h"
#include "game/foundation/Glimmerstep.h"

#include <map>
#include <string>

namespace Engine {
class Image;
}

namespace Glimmerstep {

class UIWorldMapStageButton;
struct S2CStageLastEnterFriendData;
struct WorldMapRow;

/// Marks a place for a stage on a page.
class UIWorldMapStage final : public Component {};

/// The face of a friend, on the stage that they have reached.
class UIWorldMapFriendPhoto final : public UIPanel {
public:
    static void build(Object& root);

    void initialize(std::string_view socialId);
    void Dispose() override { object().destroy(); }

private:
    Ref<Image> m_photo;
};

struct UIWorldMapScrollItemCreateData : UIScrollItemCreateData {
    const WorldMapRow* worldMapRow = nullptr;
};

/// One page of the map.
class UIWorldMapScrollItem final : public UIScrollItem {
public:
    /// `look` counts the pages' pictures from 0.
    static void build(Object& root, int look);

    void initialize(const UIScrollItemCreateData& createData) override;
    int mapId() const { return m_mapId; }
    UIWorldMapStageButton* getStage(int stageTableId) const;
    /// A sleeping page shows nothing and lets go of its picture.
    void setAwake(bool isAwake);

    /// Shows the friends who stand on this page, for a player who is signed in to the friends platform.
    void startCoUpdateFriendPhoto();
    void stopCoUpdateFriendPhoto() { m_coUpdateFriendPhoto.stop(); }

private:
    Routine coUpdateFriendPhoto();
    void showCachedFriends();
    void setFriendsPhoto(const std::vector<S2CStageLastEnterFriendData>& friends);
    void setFriendPhoto(int stageId, std::string_view socialId);
    void clearActiveFriendPhotos();

    Ref<Object> m_stageHolder;
    Ref<Image> m_backdrop;
    std::string m_backdropName;
    int m_mapId = 0;
    std::map<int, Ref<UIWorldMapStageButton>> m_stages;
    std::map<int, Ref<UIWorldMapFriendPhoto>> m_activeFriendPhotos;
    RoutineHandle m_coUpdateFriendPhoto;
};

} // namespace Glimmerstep
