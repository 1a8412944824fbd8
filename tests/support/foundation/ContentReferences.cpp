/*
 * Collects the names by which tables, settings and code refer to content, then reports those that
 * the current run cannot find. collect() gathers one set for each kind, so a name used by many
 * rows is checked once. missingContent() passes each set to the lookup for its kind and labels the
 * failures with it.
 */
#include "tests/support/foundation/ContentReferences.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Templates.h"
#include "game/data/tables/ClubTables.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTables.h"
#include "game/data/tables/ShopTables.h"
#include "game/data/tables/StageTables.h"
#include "game/foundation/Names.h"
#include "game/foundation/settings/GameSettings.h"

#include <fmt/format.h>

#include <algorithm>

namespace Glimmerstep {
namespace {

// The member pointer selects both the table and the column: &ClubRow::ClubTexName reads that field
// from each row of Table<ClubRow>.
template <class Row>
void addColumn(std::set<std::string>& names, std::string Row::*column, const std::string& prefix = "") {
    // Every table is compared with the kNone of MoreGamesRow, and cells that hold it name nothing.
    for (const Row& row : table<Table<Row>>())
        if (row.*column != MoreGamesRow::kNone)
            names.insert(prefix + row.*column);
}

void addSprites(std::set<std::string>& sprites) {
    using namespace eSprite;
    // This assignment replaces the whole set, so it has to come before the insertions.
    sprites = {IconGold,   IconStar, IconHeart, IconItems,  IconBgmOn,
               IconBgmOff, IconSEOn, IconSEOff, BtnShopBuy, BtnShopNot};
    sprites.insert(eSpriteBoostName::Names.begin(), eSpriteBoostName::Names.end());
    addColumn(sprites, &BlockRow::spriteName);
    addColumn(sprites, &ClubRow::ClubTexName);
    addColumn(sprites, &ClubRow::clubNumIconName);
    addColumn(sprites, &ClubGoldBoxRow::ShopTexName);
    addColumn(sprites, &DancerRow::ShopTexName);
    addColumn(sprites, &DecoRow::ShopTexName);
    addColumn(sprites, &GoldShopRow::TexName);
    addColumn(sprites, &HeartShopRow::TexName);
    addColumn(sprites, &ItemShopRow::TexName);
    addColumn(sprites, &ItemRow::texName);
    addColumn(sprites, &RewardItemRow::spriteName);
    addColumn(sprites, &MoreGamesRow::spriteName);
}

void addPools(std::set<std::string>& pools) {
    using namespace ePoolEffect;
    pools = {BlockScoreEffect,
             DancerGoldGainEffect,
             BlockMatchLineEffect,
             BlockMatchCanEffect,
             MoneyBoxEffect,
             UpgradeCharacter,
             BuyCharacter,
             ItemPaintingHoEffect,
             ItemPaintingVerEffect,
             ChangeSymbolEffect,
             TornadoBasicSymbolEffect,
             TornadoBombSymbolEffect,
             ItemDestroyCross,
             eGainEventName::GoodsItemGain,
             eGainEventName::BlockItemGain};
    addColumn(pools, &BlockRow::fileName);
    addColumn(pools, &BlockActionRow::actionName);
    addColumn(pools, &BlockEffectRow::filename);
}

// The slash on both sides makes the name match whole path parts: "Effects/Star" is found by "Star"
// but not by "tar". The list searched is the one in the settings now, which
// FoundationTest::createPools may have shortened.
bool isPool(const std::string& name) {
    return std::ranges::any_of(GameSettings::instance().pool.datas, [&](const GameSettings::Pool::Data& pool) {
        return ("/" + pool.resPath).ends_with("/" + name);
    });
}

} // namespace

ContentReferences ContentReferences::collect() {
    ContentReferences references;
    addSprites(references.sprites);
    addPools(references.pools);
    addColumn(references.stageFiles, &StageRow::filename, "Stage/");
    addColumn(references.stageFiles, &StageRow::scoreFileName, "StageScore/");
    // A path that begins with "Sound/" is a sound, and any other resource counts as a template.
    for (const ResourceRow& resource : table<ResourceTable>())
        (resource.path.starts_with("Sound/") ? references.sounds : references.templates).insert(resource.fullPath());
    for (const GameSettings::Pool::Data& pool : GameSettings::instance().pool.datas)
        references.templates.insert(pool.resPath);
    return references;
}

std::set<std::string> missingContent(const ContentReferences& references) {
    std::set<std::string> missing;
    // The lookups return different types, of which only the truth value is used. For a stage file
    // that means whether there is a text, not what it says.
    const auto check = [&](const std::string& kind, const std::set<std::string>& names, auto find) {
        for (const std::string& name : names)
            if (!find(name))
                missing.insert(fmt::format("{} {}", kind, name));
    };
    check("sprite", references.sprites, findSprite);
    check("sound", references.sounds, loadAudioClip);
    check("template", references.templates, [](const std::string& path) { return templates().find(path); });
    check("stage file", references.stageFiles, [](const std::string& path) { return resources().readText(path); });
    check("pool", references.pools, isPool);
    return missing;
}

} // namespace Glimmerstep
