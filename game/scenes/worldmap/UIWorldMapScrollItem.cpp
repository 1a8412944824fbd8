/*
 * Fills one page of the world map with stage buttons, switches its contents on and off, and puts
 * friends' photos on its stages. The page must be initialized before use, since the map id and the
 * button lookup that the photo code needs are set there. A photo refresh waits one frame, then
 * draws from the user's stored social data or asks the server for the page's friends. Both ways
 * end in setFriendPhoto, which allows one photo per stage.
 */
#include "game/scenes/worldmap/UIWorldMapScrollItem.h"

#include "engine/draw/Image.h"
#include "engine/scene/World.h"
#include "framework/core/SystemHelper.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/data/user/User.h"
#include "game/scenes/worldmap/UIWorldMapStageButton.h"
#include "game/services/net/GameServerManager.h"
#include "game/services/net/NetworkHelper.h"
#include "game/services/net/Packets.h"
#include "game/services/social/FriendsLogin.h"
#include "game/services/social/GameSocialManager.h"
#include "game/ui/tutorial/TutorialManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Glimmerstep {

void UIWorldMapFriendPhoto::initialize(std::string_view socialId) {
    const UserGameSocialData::Data* known = User::Instance().userGameSocialData().getUser(socialId);
    // A friend with no known photo keeps the avatar icon that build put there.
    if (known && known->photo)
        m_photo->setSprite(known->photo);
}

void UIWorldMapScrollItem::initialize(const UIScrollItemCreateData& createData) {
    UIScrollItem::initialize(createData);
    // The create data must be a UIWorldMapScrollItemCreateData with its row set, because the row
    // is read without a null check.
    const WorldMapRow& row = *createData.as<UIWorldMapScrollItemCreateData>().worldMapRow;
    m_mapId = row.id;
    const std::vector<UIWorldMapStage*> slots = m_stageHolder->getAllInChildren<UIWorldMapStage>();
    // Slots and stage ids are paired by index up to the end of the shorter list. With 10 slots and
    // 8 ids, the last two slots stay empty.
    for (std::size_t i = 0; i < std::min(slots.size(), row.stageIds.size()); ++i) {
        const int stageId = row.stageIds[i];
        Object& button =
            world().instantiate(UIWorldMapStageButton::build, fmt::format("Stage{}", stageId), &slots[i]->object());
        m_stages[stageId] = button.get<UIWorldMapStageButton>();
        m_stages[stageId]->initialize({stageId});
        if (stageId == 1)
            TutorialManager::Instance().runTutorial(eTutorial::SelectStage, &button.setTag("TutorialSelectStage"));
    }
}

UIWorldMapStageButton* UIWorldMapScrollItem::getStage(int stageTableId) const {
    const auto found = m_stages.find(stageTableId);
    return found == m_stages.end() ? nullptr : found->second.get();
}

void UIWorldMapScrollItem::setAwake(bool isAwake) {
    m_stageHolder->setActive(isAwake);
    // The scroll view calls this about ten times a second, so a page that is already awake keeps
    // its sprite instead of having it set by name each time.
    if (!isAwake)
        m_backdrop->setSprite(SpritePtr());
    else if (!m_backdrop->sprite())
        m_backdrop->setSprite(m_backdropName);
}

void UIWorldMapScrollItem::startCoUpdateFriendPhoto() {
    if (!SystemHelper::isInternetReachable() || !FriendsLogin::isLoggedIn())
        return;
    // Restarting replaces a refresh that still waits for its frame. It does not call back a server
    // request that has already gone out.
    stopCoUpdateFriendPhoto();
    m_coUpdateFriendPhoto = startRoutine(coUpdateFriendPhoto());
}

Routine UIWorldMapScrollItem::coUpdateFriendPhoto() {
    co_await nextFrame();
    const GameServerManager& server = GameServerManager::Instance();
    // A sleeping page has its stage holder switched off, so it neither draws photos nor sends a
    // request.
    if (server.isMapUpdating() || !m_stageHolder->isActive())
        co_return;
    // The stored data serves a map that is marked as updated. Nothing is cleared on this path, as
    // setFriendPhoto skips stages that already have a photo.
    if (server.isMapUpdated(m_mapId)) {
        showCachedFriends();
        co_return;
    }
    // The old photos must go first, or their stages would count as taken when the new friends
    // arrive. A request that fails leaves the page without photos.
    clearActiveFriendPhotos();
    NetworkHelper::requestStageLastEnterFriend(
        m_mapId, guarded(*this, [this](bool success, const std::vector<S2CStageLastEnterFriendData>& friends) {
            if (success)
                setFriendsPhoto(friends);
        }));
}

void UIWorldMapScrollItem::showCachedFriends() {
    const SocialUserPtr player = GameSocialManager::Instance().getUser(eSocialPlatform::FaceBook);
    for (const UserGameSocialData::Data& known : User::Instance().userGameSocialData().users()) {
        // The player's own entry is skipped. Friends of all maps pass through here, and those on
        // other pages drop out when getStage finds no button.
        if (!player || known.socialId != player->id())
            setFriendPhoto(known.latestStageId, known.socialId);
    }
}

void UIWorldMapScrollItem::setFriendsPhoto(const std::vector<S2CStageLastEnterFriendData>& friends) {
    for (const S2CStageLastEnterFriendData& entry : friends)
        setFriendPhoto(entry.stageId, entry.socialId);
}

void UIWorldMapScrollItem::setFriendPhoto(int stageId, std::string_view socialId) {
    UIWorldMapStageButton* stage = getStage(stageId);
    // The first friend to arrive keeps the stage: if two stand on stage 12, the second gets no
    // photo.
    if (!stage || socialId.empty() || !stage->hasRoomForPhoto() || m_activeFriendPhotos.contains(stageId))
        return;
    auto* photo =
        world().instantiate(UIWorldMapFriendPhoto::build, "FriendPhoto", &stage->object()).get<UIWorldMapFriendPhoto>();
    photo->initialize(socialId);
    m_activeFriendPhotos[stageId] = photo;
}

void UIWorldMapScrollItem::clearActiveFriendPhotos() {
    // The exchange empties the member before the first Dispose, so the map never holds a photo
    // that is already destroyed.
    for (const auto& [stageId, photo] : std::exchange(m_activeFriendPhotos, {}))
        photo->Dispose();
}

} // namespace Glimmerstep
