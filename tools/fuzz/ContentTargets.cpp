/*
 * Feeds made-up tables and stages to the game's loaders by overriding the text of its resources,
 * and checks how they are taken or refused. A table is loaded into a fresh table manager. A stage
 * stands in for the first one, and the board target goes on to play it. Overrides last beyond the
 * call that sets them, so a target puts its text in place before each load.
 */
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StageTables.h"
#include "game/field/GameFieldManager.h"
#include "game/field/stage/StageSerialize.h"
#include "game/play/PlayScene.h"
#include "platform/Files.h"
#include "tools/autoplay/StagePlayer.h"
#include "tools/fuzz/Target.h"

#include <map>
#include <optional>
#include <stdexcept>

namespace Glimmerstep::Fuzz {

namespace {

/// A file of the built content: without it there is nothing to start from.
std::string builtText(std::optional<std::string> text, const std::string& name) {
    if (!text)
        throw std::runtime_error("Cannot read the built " + name);
    return std::move(*text);
}

/// An input is a table's name on one line and then its rows, in the clear. The other tables are empty.
class TableTarget final : public Target {
public:
    // Keeps the text of each shipped table before emptying it, since the seeds are cut from that
    // text and its names decide which inputs are tried.
    TableTarget() {
        allowErrorLines();
        for (const auto& file : Platform::listFiles(Driver::builtResourceFolder() / "Table")) {
            const std::string name = file.stem();
            m_shipped[name] = builtText(Platform::readFile(file), file.string());
            replace(name, "");
        }
    }

    std::vector<std::string> seeds() override {
        constexpr int kRowCount = 8;
        std::vector<std::string> seeds;
        for (const auto& [name, text] : m_shipped) {
            std::string_view rest = text;
            // Drops the header, because replace() writes one of its own. What is left of a seed is
            // the table's name and up to eight deciphered rows, one to a line.
            takeLine(rest);
            std::string& seed = seeds.emplace_back(name + '\n');
            for (int row = 0; row < kRowCount && !rest.empty(); ++row)
                seed += decipher(takeLine(rest)) + '\n';
        }
        return seeds;
    }

private:
    void feed(std::string_view input) override {
        const std::string name(takeLine(input));
        if (!m_shipped.contains(name))
            return;
        // The rows go in twice: first as they stand, then enciphered line by line as the shipped
        // rows are, so that the input itself reaches the code behind the cipher.
        load(name, input);
        std::string rows;
        while (!input.empty())
            rows += encipher(takeLine(input)) + '\n';
        load(name, rows);
        // Without this, the next input for another table would be loaded together with these rows.
        replace(name, "");
    }

    static void replace(const std::string& name, std::string_view rows) {
        resources().overrideText("Table/" + name, fmt::format("header\n{}", rows));
    }

    static void load(const std::string& name, std::string_view rows) {
        replace(name, rows);
        try {
            GameTableManager loaded;
            loaded.loadStringTable();
            loaded.initialize();
        } catch (const std::exception& refusal) {
            // Refusing a table is allowed if the message names it. A broken promise throws from
            // inside this handler, so the handler does not catch it and it leaves the target.
            require(std::string_view(refusal.what()).find(name) != std::string_view::npos, "a refusal names its table");
        }
    }

    std::map<std::string, std::string> m_shipped;
};

/// An input is the first stage's file, and its score file too.
class StageTarget : public Target {
public:
    StageTarget() { allowErrorLines(); }

    std::vector<std::string> seeds() override {
        std::vector<std::string> seeds;
        for (const StageRow& row : table<StageTable>())
            seeds.push_back(builtText(resources().readText("Stage/" + row.filename), row.filename));
        return seeds;
    }

protected:
    static constexpr int kStageId = 1;

private:
    virtual void onAccepted() {}

    // Final, so that a derived target can add a step after acceptance but cannot change how a
    // stage is put in place and checked.
    void feed(std::string_view input) final {
        const StageRow& row = *tableRow<StageRow>(kStageId);
        resources().overrideText("Stage/" + row.filename, std::string(input));
        resources().overrideText("StageScore/" + row.scoreFileName, std::string(input));
        // The result is dropped: the call is made for what the input does to it, and an exception
        // here ends the feed.
        StageSerialize::deserializeTargetScore(row.scoreFileName);
        if (const auto stage = StageSerialize::readData(row.filename)) {
            // Writes the stage out, reads it back and looks for a fault in the copy. It does not
            // compare the copy with the first.
            require(!StageSerialize::findFault(Json::read<StageSerializeData>(Json::write(*stage))),
                    "an accepted stage can be saved and read again");
            onAccepted();
        }
    }
};

/// Also plays the opening of each stage that is accepted, which is far slower.
class BoardTarget final : public StageTarget {
    void onAccepted() override {
        constexpr int kMoveCount = 3;
        constexpr float kPatienceSeconds = 8;
        // Seeded afresh for each stage, so that the moves do not depend on how many random numbers
        // earlier inputs used up.
        randomSource() = Random(1);
        m_game.goToStage(kStageId);
        const GameFieldManager& field = PlayScene::current()->fieldMgr();
        const auto isReady = [&] { return field.isIn(FieldStateMachine::eCase::Ready); };
        // The wait comes before the count, so the third move is followed through as well: three
        // moves have four waits. A board that is not ready in time ends the loop without a
        // failure.
        for (int move = 0; m_game.runUntil(isReady, kPatienceSeconds) && move < kMoveCount; ++move)
            Autoplay::makeMove(m_game);
    }
};

} // namespace

std::unique_ptr<Target> makeTableTarget() {
    return std::make_unique<TableTarget>();
}

std::unique_ptr<Target> makeStageTarget() {
    return std::make_unique<StageTarget>();
}

std::unique_ptr<Target> makeBoardTarget() {
    return std::make_unique<BoardTarget>();
}

} // namespace Glimmerstep::Fuzz
