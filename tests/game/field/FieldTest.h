#pragma once

#include "game/field/GameFieldManager.h"
#include "tests/support/field/BoardText.h"
#include "tests/support/foundation/FoundationTest.h"

#include <map>
#include <optional>

namespace Glimmerstep {

/// Stands in for stage play: it keeps the counts, steps the field and decides what follows a turn.
class FakeStage final : public Component, public FieldHost {
public:
    int fieldTurn() const override { return moves; }
    void decreaseFieldTurn(int turn) override { moves = std::max(moves - turn, 0); }
    void increasePlayScore(int points) override { score += points; }
    bool isMissionBlock(int blockType) const override { return created.contains(blockType); }
    void increaseMissionBlock(int blockType) override { ++created[blockType]; }
    void decreaseMissionBlock(BlockData&, int blockType) override { ++cleared[blockType]; }
    bool isClearStage() const override { return score >= targetScore; }
    void checkEnd() override;
    void resultGame(bool win) override { result = win; }
    void startAutoShuffle() override;
    int lowestComboCount() const override { return 3; }
    void setComboCount(int count) override { longestCombo = std::max(longestCombo, count); }
    void playComboBear() override { ++bears; }
    void endCombo(float) override {}
    bool showToast(std::string text, float duration, Action onClosed) override;
    void showBonusToast(float) override { ++bonusToasts; }
    CameraShake* cameraShake() const override { return camera; }

    void onFrame() override { field->update(); }

    GameFieldManager* field = nullptr;
    CameraShake* camera = nullptr;
    int moves = 20;
    int targetScore = std::numeric_limits<int>::max();
    bool canShowToasts = true;
    /// When false, a reshuffle leaves the board as it is.
    bool shufflesMove = true;

    int score = 0;
    int longestCombo = 0;
    int bears = 0;
    int bonusToasts = 0;
    int shuffles = 0;
    std::vector<std::string> toasts;
    /// Layers by their rows' type.
    std::map<int, int> created;
    std::map<int, int> cleared;
    std::optional<bool> result;
};

/// The real field with the shipped tables and templates, played through the pointer.
class FieldTest : public FoundationTest {
public:
    using eCase = FieldStateMachine::eCase;
    static constexpr Coord Up = Step::Up, Down = Step::Down, Left = Step::Left, Right = Step::Right;

    FieldTest();

    /// Replaces the field with one of that board, and lets it begin. Only the blocks listed in `drops` ("R G") drop in.
    void load(const BoardText& board, const std::string& drops = "");
    /// The same, before it is told to begin.
    void prepare(const StageSerializeData& data);
    static StageSerializeData withDrops(StageSerializeData data, const std::string& drops);
    void begin();
    void unload();

    Vec2 pointOf(Coord coord);
    void swipe(Coord from, Coord step);
    /// Swipes, and waits until the board has settled from it.
    void play(Coord from, Coord step);
    /// Hits a cell as the hammer does, and waits until the board has settled.
    void hit(Coord coord);
    /// Lets whatever can fall or match do so.
    void settle();
    void runUntilSettled();
    /// Runs the turn end as after a move that changed nothing.
    void endTurn();
    void runUntilCase(eCase wanted, float limitSeconds = 30);

    GameFieldManager& field() { return *stage->field; }
    Block& cell(Coord coord) { return *field().getBlock(coord); }
    BoardText board() { return Glimmerstep::textOf(field()); }
    /// How many layers of that name the board holds.
    int count(const std::string& layer);

    Ref<FakeStage> stage;
};

/// Matches `board()` against a drawing whose cells may be lined up with any number of spaces.
inline auto LooksLike(const BoardText& drawing) {
    return testing::Eq(withSingleSpaces(drawing));
}

} // namespace Glimmerstep
