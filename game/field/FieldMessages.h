#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/messages/Msg.h"
#include "game/foundation/Glimmerstep.h"

namespace Glimmerstep {

class GameFieldManager;

/// A message about one field. It does nothing when the queue gets to it after that field is gone.
class FieldMsg : public Msg {
public:
    explicit FieldMsg(GameFieldManager& fieldMgr);

    void action() final;

private:
    virtual void actOn(GameFieldManager& field) = 0;

    Ref<GameFieldManager> m_fieldMgr;
};

class MsgBeginSwap final : public FieldMsg {
public:
    MsgBeginSwap(GameFieldManager& fieldMgr, int blockIndex) : FieldMsg(fieldMgr), m_blockIndex(blockIndex) {}

private:
    void actOn(GameFieldManager& field) override;

    int m_blockIndex;
};

class MsgEndSwap final : public FieldMsg {
public:
    MsgEndSwap(GameFieldManager& fieldMgr, int blockIndex) : FieldMsg(fieldMgr), m_blockIndex(blockIndex) {}

private:
    void actOn(GameFieldManager& field) override;

    int m_blockIndex;
};

/// Asks the host what follows a turn. It queues up behind the turn's scores, so they all count.
class MsgCheckEnd final : public FieldMsg {
public:
    using FieldMsg::FieldMsg;

private:
    void actOn(GameFieldManager& field) override;
};

/// Adds to the score, and floats the number over the place in the world where it was earned.
class MsgSendScore : public FieldMsg {
public:
    MsgSendScore(GameFieldManager& fieldMgr, int score, Vec2 pos);

protected:
    MsgSendScore(GameFieldManager& fieldMgr, int score, Vec2 pos, Color color);

private:
    void actOn(GameFieldManager& field) override;

    int m_score;
    Vec2 m_pos;
    Color m_color;
};

/// The score of one shape. Making the message counts the combo up, shows it and sounds it.
class MsgSendComboScore final : public MsgSendScore {
public:
    MsgSendComboScore(GameFieldManager& fieldMgr, int matchScore, int bonusScore, Vec2 pos);
};

class MsgPlaySceneShakeCamera final : public FieldMsg {
public:
    MsgPlaySceneShakeCamera(GameFieldManager& fieldMgr, float duration, float magnitude)
        : FieldMsg(fieldMgr), m_duration(duration), m_magnitude(magnitude) {}

private:
    void actOn(GameFieldManager& field) override;

    float m_duration;
    float m_magnitude;
};

} // namespace Glimmerstep
