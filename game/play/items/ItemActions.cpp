/*
 * Carries out the items as coroutines: each picks its cells, plays its effect, changes the blocks
 * and ends in `handBack`. Hammer and cross wait in `coChoose`, the swap polls the pointer every
 * frame, and paint and shuffle act at once without asking the player. `spendItem` comes before
 * `handBack`, and the paths that find nothing to work on skip it. The waits here are matched to
 * the animation lengths in the item layouts, so the two have to change together.
 */
#include "game/play/items/ItemActions.h"

#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "framework/core/Callback.h"
#include "framework/core/Console.h"
#include "framework/core/SystemHelper.h"
#include "game/data/tables/GameTableManager.h"
#include "game/field/GameFieldManager.h"
#include "game/field/RandomPick.h"
#include "game/field/effects/BlockEffect.h"
#include "game/field/motion/BlockSwapping.h"
#include "game/foundation/Names.h"
#include "game/foundation/settings/GameSettings.h"
#include "game/foundation/sound/SoundHelper.h"
#include "game/play/PlayScene.h"

namespace Glimmerstep {

namespace {

constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeMagnitude = 0.1f;

} // namespace

Routine ItemActionHammer::coRun() {
    select([](const BlockData& block) { return block.hp() > 0; });
    Block* target = nullptr;
    // `coChoose` writes its result through this address; `target` lives in the coroutine's frame
    // and so stays valid across the wait.
    Routine choose = coChoose(&target);
    co_await choose;
    Object& effect = world().instantiate(ItemHammerEffect::build, "Hammer").setPosition(target->position());
    // The routine ends here, and the rest happens in `hit` when the effect reaches its blow 0.42
    // seconds later. `target` is therefore captured by value, as the local is gone by then.
    effect.get<ItemHammerEffect>()->initialize(guarded(*this, [this, target] { hit(*target); }));
}

void ItemActionHammer::hit(Block& cell) {
    // Points are paid only for the hit that takes the last hp: a block with 1 left scores, one
    // with 2 is hit without scoring. The hp is read before `doneMatching` can change it.
    if (const BlockData& block = *cell.getBlockData(); block.hp() == 1)
        field().sendScore(block.score(), cell.position());
    lowerAll();
    cell.doneMatching();
    spendItem();
    field().shakeCamera(kShakeSeconds, kShakeMagnitude);
    handBack();
}

void ItemHammerEffect::onParticleEvent() {
    SoundHelper::playEffect(eResource::SEItemHammer);
    m_particle->setActive(true);
    callIfSet(m_callback);
}

Routine ItemActionDestroyCross::coRun() {
    select([](const BlockData& block) { return block.isMatchable() || block.isMixMatchable(); });
    Block* centre = nullptr;
    Routine choose = coChoose(&centre);
    co_await choose;
    // Each arm starts one cell before the centre and is three long, so both contain the centre
    // itself, and `blastAround` has to leave it out.
    const Arms arms{field().getAreaBlocks(centre->coord() + Step::Left, 3, 1),
                    field().getAreaBlocks(centre->coord() + Step::Down, 1, 3)};
    // A block that blasts cannot reach has nothing to blast from, and the item is not spent.
    if (arms[0].empty() || arms[1].empty()) {
        handBack();
        co_return;
    }
    BlockEffect::show(ePoolEffect::ItemDestroyCross, centre->position());
    // The bomb's animation swaps the bomb for the blast at this same `kFuseSeconds`, so the blocks
    // are hit as the beams appear.
    co_await seconds(kFuseSeconds);
    lowerAll();
    blastAround(*centre, arms);
    field().shakeCamera(kShakeSeconds, kShakeMagnitude);
    spendItem();
    SoundHelper::playEffect(eResource::SEItemBomb);
    handBack();
}

void ItemActionDestroyCross::blastAround(const Block& centre, const Arms& arms) {
    int score = 0;
    for (const std::vector<Block*>& arm : arms) {
        for (Block* cell : arm) {
            // Emptiness is tested here, after the fuse, because the arms were gathered before it.
            // At most four cells remain once the centre is skipped in both arms.
            if (cell == &centre || cell->isEmpty())
                continue;
            // The score is read before the hit, while the block is still there to ask, and the sum
            // is shown once at the centre rather than per cell.
            score += cell->getBlockData()->score();
            cell->doneMatching();
        }
    }
    field().sendScore(score, centre.position());
}

Routine ItemActionChangeColor::coRun() {
    constexpr float kPerStroke = 0.4f;
    constexpr float kToDry = 0.5f;
    // There is nothing to choose, so the item counts as acting from its first step and can no
    // longer be put back.
    acting();
    spendItem();
    std::vector<Block*> cells = field().getPlainCells();
    SystemHelper::shuffle(cells);
    // The shuffled list is cut to the table's count, which makes the choice random without
    // repeats. The clamp keeps `resize` from adding null cells: a count of 5 with 3 plain cells
    // paints 3, and a negative count paints none.
    cells.resize(std::clamp(tables().getCommonIntValue(eCommon::PainterItemCount), 0, int(cells.size())));
    for (Block* cell : cells) {
        paint(*cell);
        co_await seconds(kPerStroke);
    }
    co_await seconds(kToDry);
    handBack();
}

void ItemActionChangeColor::paint(Block& cell) {
    BlockData& plain = *cell.getBlockData();
    // The colour has to be read before the plain block is disposed below. If the table has no line
    // block of that colour, the cell keeps its block.
    const BlockRow* line = pickAtRandom(table<BlockTable>().getSameTypes(plain.colorType(), eBlockMakeType::Making1));
    if (!line)
        return;
    plain.countOffAndDispose();
    cell.loadBlockData(line->id, {.makingAni = true});
    // An odd type is the horizontal line block and an even one the vertical, which decides the
    // direction of the brush stroke.
    const bool isHorizontal = line->type % 2 == 1;
    BlockEffect::show(isHorizontal ? ePoolEffect::ItemPaintingHoEffect : ePoolEffect::ItemPaintingVerEffect,
                      cell.position());
    SoundHelper::playEffect(eResource::SEItemPainter);
}

Routine ItemActionShuffle::coRun() {
    constexpr int kAboveTheRest = 5;
    constexpr float kBeforeGathering = 0.3f;
    constexpr float kGathered = 0.8f;
    constexpr float kAfterDealing = 1;
    acting();
    // Read before the first wait, this tells a player's use from a shuffle that the field started.
    // It selects the effect and decides whether an item is spent at the end.
    const bool isPlayersItem = field().isIn(FieldStateMachine::eCase::UseItem);
    std::vector<BlockDataRef> layers;
    for (BlockData* layer : field().getShuffleBlocks()) {
        raise(*layer, kAboveTheRest);
        layers.emplace_back(layer);
    }
    // With nothing to shuffle the field still has to be handed back, or it would stay with this
    // action. No item is spent.
    if (layers.empty()) {
        Console::debug("Empty ShuffleList");
        handBack();
        co_return;
    }
    field().stopAssistant();
    SoundHelper::playEffect(eResource::SEItemShuffle);
    BlockEffect::show(isPlayersItem ? ePoolEffect::TornadoBombSymbolEffect : ePoolEffect::TornadoBasicSymbolEffect,
                      Vec2(0));
    // The waits follow the 1.7 second tornado: the layers gather from 0.3 to about 0.55, stay
    // hidden in the whirl for 0.8, and are dealt out from about 1.35, just after it begins to
    // shrink at 1.3.
    co_await seconds(kBeforeGathering);
    Routine gather = coMoveAll(layers, true);
    co_await gather;
    co_await seconds(kGathered);
    Routine deal = coMoveAll(layers, false);
    co_await deal;
    co_await seconds(kAfterDealing);
    if (isPlayersItem)
        spendItem();
    handBack();
}

// Moves all layers together in a straight line, to the centre or to the position of each one's
// parent. The list is taken by value, so the suspended routine has its own copy.
Routine ItemActionShuffle::coMoveAll(std::vector<BlockDataRef> layers, bool isToCentre) {
    constexpr float kMoveSeconds = 0.25f;
    std::vector<Vec2> starts;
    starts.reserve(layers.size());
    for (const BlockDataRef& layer : layers)
        starts.push_back(layer->position());
    for (float progress = 0; progress < 1;) {
        // Progress is capped at 1, so the last step lands exactly on the target however long the
        // frame was. With 0.1 second frames it runs 0.4, 0.8, 1.
        progress = std::min(progress + frameTime().delta() / kMoveSeconds, 1.0f);
        for (std::size_t i = 0; i < layers.size(); ++i) {
            const Vec2 end = isToCentre ? Vec2(0) : layers[i]->parent()->position();
            layers[i]->object().setPosition(glm::mix(starts[i], end, progress));
        }
        co_await nextFrame();
    }
}

std::optional<BlockSwapData> ItemActionChangeBlock::findPair() {
    const Block* pressed = field().getBlock(field().latestPointerDownBlockIndex());
    const Block* entered = field().getBlock(field().latestPointerEnterBlockIndex());
    // Until the pointer has entered a second cell from a selected one there is no pair yet, and
    // the drag may go on.
    if (!entered || entered == pressed || !isSelected(pressed))
        return std::nullopt;
    if (!isSelected(entered)) {
        // Dragging onto a cell that cannot be chosen drops the gesture, so the same pair is not
        // judged again in the next frame.
        field().resetPointerIndexes();
        return std::nullopt;
    }
    const BlockSwapData swap(pressed->coord(), entered->coord());
    return swap.isEnableSwap() ? std::optional(swap) : std::nullopt;
}

Routine ItemActionChangeBlock::coRun() {
    constexpr float kHeld = 0.1f;
    constexpr float kBeforeMatching = 0.3f;
    select([](const BlockData& block) {
        return (block.hp() > 0 || block.makeType() == eBlockMakeType::Stuff) && block.isMovable() && !block.isCover();
    });
    std::optional<BlockSwapData> swap;
    // The action is not acting during this poll, so the player can still put the item back until a
    // valid pair is found.
    while (!(swap = findPair()))
        co_await nextFrame();
    acting();

    // The objects are fetched while the field still has them in their old cells. `swapping` moves
    // just the objects; the cells themselves are exchanged by `swapBlock` after the move has
    // ended.
    Object& held = field().getBlock(swap->begin())->getBlockData()->object();
    Object& hand = m_ani->object();
    BlockSwapping swapping;
    swapping.initialize(held, field().getBlock(swap->end())->getBlockData()->object(),
                        GameSettings::instance().block.swapTime);
    hand.setPosition(held.position()).setActive(true);
    m_ani->play("ItemBearHand_Start");
    co_await seconds(kGrabSeconds);
    while (!swapping.isEndMove()) {
        swapping.update(m_moveAccel);
        hand.setPosition(held.position());
        co_await nextFrame();
    }
    field().swapBlock(*swap);
    co_await seconds(kHeld);
    m_ani->play("ItemBearHand_End");
    co_await seconds(kLetGoSeconds + kBeforeMatching);
    spendItem();
    // Passing the swap makes the field match as after a player's own swap instead of everywhere.
    handBack(&*swap);
}

} // namespace Glimmerstep
