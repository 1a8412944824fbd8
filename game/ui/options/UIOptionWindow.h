#pragma once

#include "engine/draw/Image.h"
#include "engine/scene/Templates.h"
#include "engine/text/Text.h"
#include "game/services/social/GameSocialResult.h"
#include "game/ui/GameUIWindow.h"

namespace Glimmerstep {

/// Sound, the cloud save, links, and the way out of a stage or of the game. In a stage it holds time still.
class UIOptionWindow final : public GameUIWindow {
public:
    static void build(Object& root);

    void initialize(const UIWindowCreateData& createData, CloseCallback closeCallback) override;
    using GameUIWindow::onClose;
    void onClose() override;

    void onBgm();
    void onSound();
    void onSaveCloud();
    void onLoadCloud();
    void onFaceBookLikeIt();
    void onPrivacy();
    void onCoupon();
    void onQuit();

private:
    enum class Transfer { Upload, Download };

    void initializeSoundOption();
    void setSavedTime();
    /// Tells the player how it went, also when this window has closed meanwhile.
    GameSocialCallback reporting(Transfer transfer);

    Ref<Text> m_textLatestSaveTime;
    Ref<Text> m_textQuitGame;
    Ref<Image> m_imgBgm;
    Ref<Image> m_imgSE;
    Ref<Image> m_imgQuit;
    Ref<Text> m_verision;
};

void registerOptionTemplates(Templates& templates);

} // namespace Glimmerstep
