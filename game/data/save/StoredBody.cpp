#include "game/data/save/StoredBody.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Glimmerstep {

namespace {

using Tree = nlohmann::json;

std::optional<Tree> parseObject(std::string_view text) {
    Tree tree = Tree::parse(text, nullptr, false);
    if (!tree.is_object())
        return std::nullopt;
    return tree;
}

std::string textOf(const Tree& tree) {
    return tree.dump(-1, ' ', false, Tree::error_handler_t::replace);
}

bool has(const Tree& object, const std::string& name) {
    const auto found = object.find(name);
    return found != object.end() && !found->is_null();
}

bool hasMembersOf(const Tree& entry, const Tree& model) {
    return std::ranges::all_of(model.items(), [&](const auto& member) { return has(entry, member.key()); });
}

/// The default entry with the same id, where entries have one.
const Tree* sameEntry(const Tree& entry, const Tree& defaults) {
    for (const char* idName : {"m_idx", "m_id"}) {
        if (!has(entry, idName))
            continue;
        const auto found = std::ranges::find_if(defaults, [&](const Tree& model) {
            return model.is_object() && has(model, idName) && model[idName] == entry[idName];
        });
        return found != defaults.end() ? &*found : nullptr;
    }
    return nullptr;
}

bool fillObject(Tree& given, const Tree& defaults);

/// Entries are told against the first default one, for all of a list's entries have the same members.
bool fillEntries(Tree& entries, const Tree& defaults) {
    if (defaults.empty() || !defaults.front().is_object())
        return true;
    bool isWhole = true;
    for (Tree& entry : entries) {
        if (!entry.is_object())
            continue;
        isWhole = hasMembersOf(entry, defaults.front()) && isWhole;
        if (const Tree* model = sameEntry(entry, defaults))
            fillObject(entry, *model);
    }
    return isWhole;
}

/// False when a member was missing, here or in an entry.
bool fillObject(Tree& given, const Tree& defaults) {
    bool isWhole = true;
    for (const auto& [name, model] : defaults.items()) {
        if (!has(given, name)) {
            given[name] = model;
            isWhole = false;
        } else if (given[name].is_array() && model.is_array()) {
            isWhole = fillEntries(given[name], model) && isWhole;
        } else if (given[name].is_object() && model.is_object()) {
            isWhole = fillObject(given[name], model) && isWhole;
        }
    }
    return isWhole;
}

} // namespace

std::optional<StoredBody> StoredBody::layOver(std::string_view given, std::string_view defaults) {
    std::optional<Tree> body = parseObject(given);
    const std::optional<Tree> model = parseObject(defaults);
    if (!body || !model)
        return std::nullopt;
    const bool hasAny = model->empty() || std::ranges::any_of(model->items(), [&](const auto& member) {
                            return has(*body, member.key());
                        });
    const bool isWhole = fillObject(*body, *model);
    const eCoverage coverage = !hasAny ? eCoverage::None : isWhole ? eCoverage::Whole : eCoverage::Part;
    return StoredBody{textOf(*body), coverage};
}

std::optional<std::map<std::string, std::string, std::less<>>> StoredBody::members(std::string_view json) {
    const std::optional<Tree> object = parseObject(json);
    if (!object)
        return std::nullopt;
    std::map<std::string, std::string, std::less<>> texts;
    for (const auto& [name, value] : object->items())
        texts.emplace(name, textOf(value));
    return texts;
}

} // namespace Glimmerstep
