#include "game/data/save/StoredBody.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Glimmerstep {

namespace {

using Tree = nlohmann::json;

/// Deeper than any save goes. Writing a deeper tree would recurse as deep, and could run out of stack.
constexpr int kDeepest = 16;

std::optional<Tree> parseObject(std::string_view text) {
    bool isTooDeep = false;
    const Tree::parser_callback_t limitDepth = [&isTooDeep](int depth, Tree::parse_event_t, Tree&) {
        isTooDeep = isTooDeep || depth > kDeepest;
        return !isTooDeep;
    };
    Tree tree = Tree::parse(text, limitDepth, false);
    if (isTooDeep || !tree.is_object())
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

/// The member that identifies the entries of a list like this one; null when they have none.
const char* idNameOf(const Tree& model) {
    for (const char* idName : {"m_idx", "m_id"})
        if (has(model, idName))
            return idName;
    return nullptr;
}

/// Whether an entry says where it belongs. Read without its id, it would take the place of the entry whose id is 0,
/// which is a real one in some lists.
bool isPlaceable(const Tree& entry, const char* idName) {
    if (!entry.is_object())
        return false;
    const auto id = entry.find(idName);
    return id != entry.end() && id->is_number_integer();
}

/// Lays default members under the given ones, drops the entries that cannot be placed, and notes what the given ones
/// lacked.
struct Filling {
    bool isWhole = true;
    bool hasDroppedEntries = false;

    void fillObject(Tree& given, const Tree& defaults) {
        for (const auto& [name, model] : defaults.items()) {
            if (!has(given, name)) {
                given[name] = model;
                isWhole = false;
            } else if (given[name].is_array() && model.is_array()) {
                fillEntries(given[name], model);
            } else if (given[name].is_object() && model.is_object()) {
                fillObject(given[name], model);
            }
        }
    }

    /// Entries are told against the first default one, for all of a list's entries have the same members.
    void fillEntries(Tree& entries, const Tree& defaults) {
        if (defaults.empty() || !defaults.front().is_object())
            return;
        const char* idName = idNameOf(defaults.front());
        Tree placed = Tree::array();
        for (Tree& entry : entries) {
            if (idName && !isPlaceable(entry, idName)) {
                hasDroppedEntries = true;
                isWhole = false;
                continue;
            }
            if (entry.is_object()) {
                isWhole = hasMembersOf(entry, defaults.front()) && isWhole;
                const auto model = std::ranges::find_if(defaults, [&](const Tree& other) {
                    return idName && other.is_object() && other.value(idName, Tree()) == entry[idName];
                });
                if (model != defaults.end())
                    fillObject(entry, *model);
            }
            placed.push_back(std::move(entry));
        }
        entries = std::move(placed);
    }
};

} // namespace

std::optional<StoredBody> StoredBody::layOver(std::string_view given, std::string_view defaults) {
    std::optional<Tree> body = parseObject(given);
    const std::optional<Tree> model = parseObject(defaults);
    if (!body || !model)
        return std::nullopt;
    const bool hasAny = model->empty() || std::ranges::any_of(model->items(), [&](const auto& member) {
                            return has(*body, member.key());
                        });
    Filling filling;
    filling.fillObject(*body, *model);
    const eCoverage coverage = !hasAny ? eCoverage::None : filling.isWhole ? eCoverage::Whole : eCoverage::Part;
    return StoredBody{textOf(*body), coverage, filling.hasDroppedEntries};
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
