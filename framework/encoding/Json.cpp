#include "framework/encoding/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace Zumbrel::Json {

std::string_view takeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

std::string Writer::document(eStyle style, const std::function<void(Writer)>& writeRoot) {
    constexpr int kIndent = 4;
    constexpr int kNoIndent = -1;
    nlohmann::ordered_json root;
    writeRoot(Writer(root));
    return root.dump(style == eStyle::Indented ? kIndent : kNoIndent, ' ', false,
                     nlohmann::ordered_json::error_handler_t::replace);
}

void Writer::write(bool value) {
    *m_node = value;
}

void Writer::write(std::int64_t value) {
    *m_node = value;
}

void Writer::write(float value) {
    // Widened by way of its shortest text, 0.1f is written as 0.1 and not as 0.10000000149011612.
    const std::string text = fmt::to_string(value);
    double widened = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    write(widened);
}

void Writer::write(double value) {
    *m_node = value;
}

void Writer::write(const std::string& value) {
    *m_node = value;
}

void Writer::write(const Platform::BigInt& value) {
    write(value.toString());
}

void Writer::beginObject() {
    *m_node = nlohmann::ordered_json::object();
}

void Writer::beginArray() {
    *m_node = nlohmann::ordered_json::array();
}

Writer Writer::member(std::string_view name) {
    return Writer((*m_node)[std::string(name)]);
}

Writer Writer::nextElement() {
    return Writer(m_node->emplace_back());
}

void Reader::document(std::string_view text, const std::function<void(const Reader&)>& readRoot) {
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        throw SyntaxError(error.what());
    }
    const Reader root(&parsed, "$");
    root.require(!root.isNull(), "a value");
    readRoot(root);
}

void Reader::convert(bool& value) const {
    require(m_node->is_boolean(), "true or false");
    value = m_node->get<bool>();
}

void Reader::convert(float& value) const {
    double wide = 0.0;
    convert(wide);
    value = static_cast<float>(wide);
    require(std::isfinite(value), "a smaller number");
}

void Reader::convert(double& value) const {
    require(m_node->is_number(), "a number");
    value = m_node->get<double>();
}

void Reader::convert(std::string& value) const {
    require(m_node->is_string(), "a text");
    value = m_node->get<std::string>();
}

void Reader::convert(Platform::BigInt& value) const {
    std::string text;
    convert(text);
    const std::optional<Platform::BigInt> parsed = Platform::BigInt::tryParse(text);
    if (!parsed)
        fail("a text of decimal digits");
    value = *parsed;
}

std::int64_t Reader::integerWithin(std::int64_t min, std::uint64_t max) const {
    require(m_node->is_number_integer(), "a whole number");
    require(m_node->is_number_unsigned() ? m_node->get<std::uint64_t>() <= max : m_node->get<std::int64_t>() >= min,
            "a number within its range");
    return m_node->get<std::int64_t>();
}

bool Reader::isNull() const {
    return m_node->is_null();
}

void Reader::requireObject() const {
    require(m_node->is_object(), "an object");
}

void Reader::require(bool isAsExpected, std::string_view expected) const {
    if (!isAsExpected)
        fail(expected);
}

void Reader::fail(std::string_view expected) const {
    throw Error(fmt::format("{} should be {}", m_path, expected));
}

Reader Reader::member(std::string_view name) const {
    const auto found = m_node->find(name);
    return {found != m_node->end() ? &*found : nullptr, fmt::format("{}.{}", m_path, name)};
}

std::size_t Reader::elementCount() const {
    require(m_node->is_array(), "a list");
    return m_node->size();
}

Reader Reader::element(std::size_t index) const {
    return {&(*m_node)[index], fmt::format("{}[{}]", m_path, index)};
}

} // namespace Zumbrel::Json
