/*
 * Registers a builder function under the name of each pooled board object, so that one call makes
 * them all known to the given Templates. Layers, actions and effects form three groups, and small
 * function templates supply the builders for classes that have no static build function of their
 * own.
 */
#include "game/field/FieldTemplates.h"

#include "engine/scene/Object.h"
#include "game/field/actions/MixActions.h"
#include "game/field/actions/SpecialActions.h"
#include "game/field/blocks/BlockChangerData.h"
#include "game/field/blocks/BlockDivisionData.h"
#include "game/field/blocks/BlockRailData.h"
#include "game/field/blocks/BlockTurnLimitData.h"
#include "game/field/blocks/BlockWarpData.h"
#include "game/field/effects/EffectLayouts.h"

namespace Glimmerstep {

namespace {

// For layer classes that need nothing beyond buildBody once they are added to the object. Classes
// with a static build function are registered with that function directly.
template <class Kind>
void buildLayer(Object& root) {
    root.add<Kind>().buildBody();
}

// The rail type is a template argument, which leaves a function that takes only the object, like
// the other builders.
template <BlockRailData::eRailType railType>
void buildRail(Object& root) {
    BlockRailData::build(root, railType);
}

// An action gets its component and nothing else; no body is built for it.
template <class Kind>
void buildAction(Object& root) {
    root.add<Kind>();
}

} // namespace

void registerFieldTemplates(Templates& templates) {
    templates.add("Block/BlockNormalData", buildLayer<BlockNormalData>);
    templates.add("Block/BlockMakingData", buildLayer<BlockMakingData>);
    templates.add("Block/BlockObstacleData", buildLayer<BlockObstacleData>);
    templates.add("Block/BlockColorfulJellyData", buildLayer<BlockColorfulJellyData>);
    templates.add("Block/BlockStuffData", buildLayer<BlockStuffData>);
    templates.add("Block/BlockStuffHoleData", BlockStuffHoleData::build);
    templates.add("Block/BlockDivisionData", buildLayer<BlockDivisionData>);
    templates.add("Block/BlockDivisionGeneratorData", BlockDivisionGeneratorData::build);
    templates.add("Block/BlockChangerData", BlockChangerData::build);
    templates.add("Block/BlockTurnLimitData", BlockTurnLimitData::build);
    // Both rail names end in BlockRailData::build and differ only in the rail type they pass.
    templates.add("Block/BlockRailStraightData", buildRail<BlockRailData::eRailType::Straight>);
    templates.add("Block/BlockRailCornerData", buildRail<BlockRailData::eRailType::Corner>);
    templates.add("Block/BlockWarpData", BlockWarpData::build);

    templates.add("BlockAction/BlockActionMaking1h", buildAction<BlockActionMaking1h>);
    templates.add("BlockAction/BlockActionMaking1v", buildAction<BlockActionMaking1v>);
    templates.add("BlockAction/BlockActionMaking2", buildAction<BlockActionMaking2>);
    templates.add("BlockAction/BlockActionMaking3", buildAction<BlockActionMaking3>);
    templates.add("BlockAction/BlockActionMixMaking1x1", buildAction<BlockActionMixMaking1x1>);
    templates.add("BlockAction/BlockActionMixMaking1x2", buildAction<BlockActionMixMaking1x2>);
    templates.add("BlockAction/BlockActionMixMaking1x3", buildAction<BlockActionMixMaking1x3>);
    templates.add("BlockAction/BlockActionMixMaking2x2", buildAction<BlockActionMixMaking2x2>);
    templates.add("BlockAction/BlockActionMixMaking3x3", buildAction<BlockActionMixMaking3x3>);

    // The effects are registered by their own function, so callers need no second call for them.
    registerBoardEffects(templates);
}

} // namespace Glimmerstep
