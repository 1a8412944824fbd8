/*
 * Translates between boards drawn as text and the game's stage and field data. One legend serves
 * both directions: stageOf looks names up in it to build cells, and textOf searches it for the
 * entry that matches each layer. A board can therefore be loaded, played on and compared with
 * another drawing.
 */
#include "tests/support/field/BoardText.h"

#include "game/field/grid/FieldManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <sstream>

namespace Glimmerstep {

namespace {

using Legend = std::map<std::string, StageBlockBlockData>;

Legend makeLegend() {
    Legend legend{{"@", {50}},    {"S", {150}},    {"gen", {151}}, {"chg", {160}},
                  {"rec", {170}}, {"exit", {171}}, {"J", {180}}};
    for (int colour = 1; const char letter : std::string("ROYGBP")) {
        // Colours count from 1 in the order of the letters, so "R" is 1, "R-" is 11 and "O*" is
        // 32.
        for (const auto& [mark, base] : {std::pair("", 0), {"-", 10}, {"|", 20}, {"*", 30}})
            legend[fmt::format("{}{}", letter, mark)] = {base + colour};
        // "G12" becomes block 44 with a limit of 12 turns, as G is the fourth colour.
        for (int turns = 0; turns < 100; ++turns)
            legend[fmt::format("{}{}", letter, turns)] = {40 + colour, turns};
        ++colour;
    }
    // Each letter begins ten further on: "i2" is 102, "c1" is 111 and "h3" is 143.
    for (int base = 100; const char letter : std::string("icxsh")) {
        for (int hp = 1; hp <= 3; ++hp)
            legend[fmt::format("{}{}", letter, hp)] = {base + hp};
        base += 10;
    }
    for (int turns = 0; turns < 4; ++turns) {
        const auto rotation = eBlockRotate(turns);
        legend[{">v<^"[turns]}] = {190, 0, rotation};
        legend[{">v<^"[turns], 'f'}] = {190, 0, rotation, true};
        legend[fmt::format("k{}", turns)] = {191, 0, rotation};
        legend[fmt::format("k{}f", turns)] = {191, 0, rotation, true};
        for (int pair = 0; pair < 10; ++pair)
            legend[fmt::format("w{}:{}", pair, turns)] = {200, 0, rotation, false, pair};
    }
    return legend;
}

const Legend& legend() {
    static const Legend kLegend = makeLegend();
    return kLegend;
}

// Empty parts are dropped, so a row may be padded with extra spaces to line up its columns.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

std::string nameOf(const BlockData& layer) {
    const BlockDataCreateData data = layer.exportBlockDataCreateData();
    // All five values must agree, since rails and warps share a block id and differ only in
    // rotation, mirroring or pair. A layer without an entry becomes "?", which stageOf cannot read
    // back.
    for (const auto& [name, entry] : legend())
        if (entry.blockTableId == layer.tableId() && entry.turnLimit == data.turnLimit && entry.eRot == data.eRotate &&
            entry.isFlip == data.isFlip && entry.warpIdx == data.warpId)
            return name;
    return "?";
}

std::string nameOf(const Block& cell) {
    std::vector<std::string> names;
    for (const BlockData* layer : cell.blockDatas())
        names.push_back(nameOf(*layer));
    return cell.isBgEmpty() ? "#" : cell.isEmpty() ? "." : fmt::to_string(fmt::join(names, "+"));
}

} // namespace

StageSerializeData stageOf(const BoardText& board) {
    StageSerializeData stage;
    // colCount is the number of text lines and rowCount the number of cells in a line. The first
    // line sets the width, so the board must not be empty and its lines must be equally long.
    stage.colCount = int(board.size());
    stage.rowCount = int(split(board.front(), ' ').size());
    // Cells are stored from the bottom line up, each line from left to right.
    for (auto row = board.rbegin(); row != board.rend(); ++row) {
        for (const std::string& text : split(*row, ' ')) {
            StageBlockData& cell = stage.stageblocks.emplace_back();
            cell.blockBgEmpty = text == "#";
            // An unknown name throws std::out_of_range here, so a typing error in a board does not
            // pass as an empty cell.
            if (text != "#" && text != ".")
                for (const std::string& layer : split(text, '+'))
                    cell.blockBlockDatas.push_back(legend().at(layer));
        }
    }
    return stage;
}

BoardText textOf(const FieldManager& field) {
    BoardText board;
    for (int c = field.colCount() - 1; c >= 0; --c) {
        std::string& row = board.emplace_back();
        for (int r = 0; r < field.rowCount(); ++r)
            row += (r > 0 ? " " : "") + nameOf(*field.getBlock({r, c}));
    }
    return board;
}

// Makes a padded drawing comparable with the output of textOf.
BoardText withSingleSpaces(const BoardText& board) {
    BoardText tidy;
    for (const std::string& row : board)
        tidy.push_back(fmt::to_string(fmt::join(split(row, ' '), " ")));
    return tidy;
}

int blockIdOf(const std::string& layer) {
    return legend().at(layer).blockTableId;
}

} // namespace Glimmerstep
