/*
 * Chooses a swap by trying each pair of neighbouring movable cells on paper. A Forecast reads the
 * board as if the swap were made, marks the cells it would hit and adds up their worth, leaving
 * the field itself unchanged. Matches and mixes both end in hit, which may fire a special and so
 * hit further cells. In these coordinates c grows upward and r runs across, so the cells of a row
 * share the same c.
 */
#include "tools/autoplay/SwapChooser.h"

#include "game/field/GameFieldManager.h"
#include "game/field/blocks/BlockTurnLimitData.h"

#include <bitset>

namespace Glimmerstep::Autoplay {

namespace {

// What things are worth, in plain gems.
constexpr float kWantedGem = 3;
constexpr float kWantedObstacle = 7;
constexpr float kOtherObstacle = 2;
constexpr float kSlime = 3;
constexpr float kStepOfCollectible = 6;
constexpr float kCountDownAtOne = 40;
constexpr float kNewLine = 5;
constexpr float kNewBomb = 6;
constexpr float kNewColourBomb = 14;
/// Low matches stir more of the board.
constexpr float kPerRowDown = 0.15f;

/// What one swap would do before anything falls.
class Forecast {
public:
    Forecast(const GameFieldManager& field, const BlockSwapData& swap, const IsWanted& isWanted)
        : m_field(field), m_swap(swap), m_isWanted(isWanted) {
        // A pair that mixes needs no run of three. Any other swap is tested at both ends, as
        // either block may complete a run.
        if (field.isEnableMixMatching(swap)) {
            mix(*layerAt(swap.begin()), *layerAt(swap.end()));
        } else {
            matchAt(swap.begin());
            matchAt(swap.end());
        }
    }

    bool isLegal() const { return m_hit.any(); }
    // With c at 4 this takes off 0.6, which is less than one plain gem.
    float worth() const { return m_worth - kPerRowDown * float(m_swap.begin().c); }

private:
    /// The layer that matches see there once the swap is made.
    const BlockData* layerAt(Coord coord) const {
        // The two ends trade places in the lookup, so no block has to move.
        const Coord source = coord == m_swap.begin() ? m_swap.end() : coord == m_swap.end() ? m_swap.begin() : coord;
        const Block* cell = m_field.getBlock(source);
        if (!cell)
            return nullptr;
        const BlockData* seen = cell->getMatchLayer();
        return seen ? seen : cell->getBlockData();
    }

    // Walks both ways from the centre, which must have a layer, and counts it in: two alike on one
    // side and one on the other give 4. A run below three, or a centre that cannot match, comes
    // back empty.
    std::vector<Coord> runThrough(Coord centre, Coord step) const {
        std::vector<Coord> run{centre};
        const BlockData* own = layerAt(centre);
        for (const Coord way : {step, -step}) {
            for (Coord next = centre + way;; next = next + way) {
                const BlockData* other = layerAt(next);
                if (!own->isMatchable() || !other || other->matchType() != own->matchType())
                    break;
                run.push_back(next);
            }
        }
        return run.size() >= 3 ? run : std::vector<Coord>();
    }

    void matchAt(Coord centre) {
        const std::vector<Coord> across = runThrough(centre, Step::Right);
        const std::vector<Coord> upright = runThrough(centre, Step::Up);
        const std::size_t longest = std::max(across.size(), upright.size());
        const bool isCorner = !across.empty() && !upright.empty();
        // The order of the tests matters: five in a line beats a corner, and 4 across with 3
        // upright earns 6 for the bomb, not 5 for the line. A plain three adds nothing here, as
        // its gems are counted in hit.
        m_worth += longest >= 5 ? kNewColourBomb : isCorner ? kNewBomb : longest == 4 ? kNewLine : 0;
        for (const auto* run : {&across, &upright}) {
            for (const Coord coord : *run) {
                hit(coord);
                shakeNeighbours(coord);
            }
        }
    }

    void mix(const BlockData& first, const BlockData& second) {
        const auto count = [&](eBlockMakeType kind) {
            return (first.makeType() == kind) + (second.makeType() == kind);
        };
        const int bombs = count(eBlockMakeType::Making2);
        const int colourBombs = count(eBlockMakeType::Making3);
        // Blasts centre on the end of the swap. Two bombs clear 5 by 5 cells. In the last case the
        // cross is one row and one column with no bomb, and three of each with one.
        const Coord at = m_swap.end();
        // One colour bomb with a plain gem takes that gem's colour; with a special it takes the
        // whole board.
        if (colourBombs == 1 && (first.isPlain() || second.isPlain()))
            hitColour(first.isPlain() ? first.matchType() : second.matchType());
        else if (colourBombs > 0)
            hitAll([](Coord) { return true; });
        else if (bombs == 2)
            hitAll([&](Coord coord) { return std::abs(coord.r - at.r) <= 2 && std::abs(coord.c - at.c) <= 2; });
        else
            hitAll([&](Coord coord) { return std::abs(coord.r - at.r) <= bombs || std::abs(coord.c - at.c) <= bombs; });
    }

    // Only matched cells do this; cells hit by a blast leave their neighbours alone.
    void shakeNeighbours(Coord centre) {
        for (const Coord step : Step::All)
            if (const BlockData* layer = layerAt(centre + step); layer && layer->isAffectByAround())
                hit(centre + step);
    }

    template <class Predicate>
    void hitAll(Predicate isInReach) {
        for (const Block* cell : m_field.blocks())
            if (isInReach(cell->coord()))
                hit(cell->coord());
    }

    void hitColour(int matchType) {
        hitAll([&](Coord coord) { return layerAt(coord) && layerAt(coord)->matchType() == matchType; });
    }

    void fire(const BlockData& special, Coord at) {
        // Odd types clear the row and even types the column. Kinds not tested below, colour bombs
        // among them, fire nothing.
        const bool isHorizontal = special.type() % 2 == 1;
        if (special.makeType() == eBlockMakeType::Making1)
            hitAll([&](Coord coord) { return isHorizontal ? coord.c == at.c : coord.r == at.r; });
        else if (special.makeType() == eBlockMakeType::Making2)
            hitAll([&](Coord coord) { return std::abs(coord.r - at.r) <= 1 && std::abs(coord.c - at.c) <= 1; });
    }

    void hit(Coord coord) {
        const BlockData* layer = layerAt(coord);
        if (!layer || m_hit.test(m_field.coordToIndex(coord)))
            return;
        // Marked before anything fires, so specials that reach each other do not recurse without
        // end and no cell is counted twice.
        m_hit.set(m_field.coordToIndex(coord));
        const Block& cell = *m_field.getBlock(coord);
        // A cover takes the hit for what lies under it, so no floor, opening or blast is counted.
        if (cell.getBlockData()->isCover()) {
            m_worth += worthOf(*cell.getBlockData());
            return;
        }
        m_worth += worthOf(*layer) + worthOfOpening(coord);
        if (layer->isMatchable())
            for (const BlockData* floor : cell.getPenetrateBlockData())
                m_worth += worthOf(*floor);
        fire(*layer, coord);
    }

    float worthOf(const BlockData& layer) const {
        if (layer.hp() <= 0)
            return 0;
        const bool isWanted = m_isWanted(layer.type());
        // Tested before the gems, so that a matchable block with a count-down is not valued as a
        // gem. A limit of 1 gives 47 and a limit of 5 gives 15; 0 counts as 1, which avoids a
        // division by zero.
        if (const auto* countDown = dynamic_cast<const BlockTurnLimitData*>(&layer))
            return kWantedObstacle + kCountDownAtOne / float(std::max(countDown->turnLimit(), 1));
        if (layer.isMatchable() || layer.isSpecial())
            return isWanted ? kWantedGem : 1;
        return (isWanted ? kWantedObstacle : kOtherObstacle) +
               (layer.makeType() == eBlockMakeType::Division ? kSlime : 0);
    }

    /// A gap lets the collectibles above it down.
    float worthOfOpening(Coord gap) const {
        float worth = 0;
        // Each gap scans the whole column above it, so three gaps under one collectible add 18.
        for (Coord above = gap + Step::Up; above.c < m_field.colCount(); above.c++)
            if (const BlockData* layer = layerAt(above); layer && layer->makeType() == eBlockMakeType::Stuff)
                worth += kStepOfCollectible;
        return worth;
    }

    // These are references, so a Forecast must not outlive the swap and the predicate it was
    // given.
    const GameFieldManager& m_field;
    const BlockSwapData& m_swap;
    const IsWanted& m_isWanted;
    std::bitset<kMaxGridSide * kMaxGridSide> m_hit;
    float m_worth = 0;
};

} // namespace

std::optional<BlockSwapData> chooseSwap(const GameFieldManager& field, const IsWanted& isWanted) {
    std::optional<BlockSwapData> best;
    float bestWorth = 0;
    for (const Block* cell : field.blocks()) {
        // Looking only right and up meets each pair once.
        for (const Coord step : {Step::Right, Step::Up}) {
            const Block* other = cell->neighbour(step);
            if (!other || !cell->hasMovableBlock() || !other->hasMovableBlock())
                continue;
            const BlockSwapData swap(cell->coord(), other->coord());
            const Forecast forecast(field, swap, isWanted);
            // The first legal swap is taken even if its worth is below zero. After that only a
            // greater worth wins, so a tie keeps the earlier swap.
            if (forecast.isLegal() && (!best || forecast.worth() > bestWorth)) {
                best = swap;
                bestWorth = forecast.worth();
            }
        }
    }
    return best;
}

} // namespace Glimmerstep::Autoplay
