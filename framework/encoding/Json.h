#pragma once

#include "platform/BigInt.h"

#include <nlohmann/json_fwd.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Gives a record its JSON form: an object with one member per listed field, named like the field, in this order.
///
///     struct Mission {
///         int blockId = 0;
///         std::vector<int> counts;
///         JSON_FIELDS(blockId, counts)
///     };
///     std::string text = Json::write(mission);
///     Mission copy = Json::read<Mission>(text);
///
/// A field may be a bool, a number, an enumeration (its integer), a string, a BigInt (its decimal text), another
/// record, or an optional, vector or array of these. The macro defines `writeFields` and `readFields`; a base that
/// declares those virtual lets a record be written and read through a reference to that base.
#define JSON_FIELDS(...) JSON_FIELDS_AFTER(::Zumbrel::Json::NoFields, __VA_ARGS__)

/// The same for a record whose base has fields of its own, which come first.
#define JSON_FIELDS_AFTER(Base, ...) JSON_FIELDS_WRITING(Base, , __VA_ARGS__)

/// The same for a record whose base declares a pure virtual `writeFields`, as `IVirtualDB` does.
#define JSON_FIELDS_OVERRIDE(...) JSON_FIELDS_WRITING(::Zumbrel::Json::NoFields, override, __VA_ARGS__)

#define JSON_FIELDS_WRITING(Base, writeSpecifier, ...)                                                                 \
    void writeFields(::Zumbrel::Json::Writer jsonWriter) const writeSpecifier {                                        \
        jsonWriter.fields<Base>(*this, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                       \
    }                                                                                                                  \
    void readFields(const ::Zumbrel::Json::Reader& jsonReader) {                                                       \
        jsonReader.fields<Base>(*this, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                       \
    }

namespace Zumbrel::Json {

/// The text is not JSON, or a value does not fit its field; the message says which.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The text is not JSON at all. The message is the parser's.
class SyntaxError : public Error {
public:
    using Error::Error;
};

enum class eStyle { Compact, Indented };

struct NoFields;

/// Takes the first name off a list such as "a, b, c".
std::string_view takeName(std::string_view& names);

/// Writes one value of a document.
class Writer {
public:
    static std::string document(eStyle style, const std::function<void(Writer)>& writeRoot);

    template <class Base, class Record, class... Fields>
    void fields(const Record& record, [[maybe_unused]] std::string_view names, const Fields&... values) {
        if constexpr (!std::is_same_v<Base, NoFields>)
            record.Base::writeFields(*this);
        (member(takeName(names)).write(values), ...);
    }

    template <class T>
    void write(const T& value) {
        if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
            write(static_cast<std::int64_t>(value));
        } else {
            beginObject();
            value.writeFields(*this);
        }
    }
    template <class T>
    void write(const std::optional<T>& value) {
        if (value)
            write(*value);
    }
    template <class T>
    void write(const std::vector<T>& values) {
        writeElements(values);
    }
    template <class T, std::size_t N>
    void write(const std::array<T, N>& values) {
        writeElements(values);
    }
    void write(bool value);
    void write(std::int64_t value);
    void write(float value);
    void write(double value);
    void write(const std::string& value);
    void write(const Platform::BigInt& value);

private:
    explicit Writer(nlohmann::ordered_json& node) : m_node(&node) {}

    template <class Range>
    void writeElements(const Range& values) {
        beginArray();
        for (const auto& value : values)
            nextElement().write(value);
    }
    void beginObject();
    void beginArray();
    Writer member(std::string_view name);
    Writer nextElement();

    nlohmann::ordered_json* m_node;
};

/// Reads one value of a document. Members may come in any order and unknown ones are ignored; a missing or null one
/// leaves its field as it was, except that null empties an optional. A value of the wrong type throws Error.
class Reader {
public:
    static void document(std::string_view text, const std::function<void(const Reader&)>& readRoot);

    template <class Base, class Record, class... Fields>
    void fields(Record& record, [[maybe_unused]] std::string_view names, Fields&... values) const {
        if constexpr (!std::is_same_v<Base, NoFields>)
            record.Base::readFields(*this);
        (member(takeName(names)).read(values), ...);
    }

    template <class T>
    void read(T& value) const {
        if (m_node && !isNull())
            convert(value);
    }
    template <class T>
    void read(std::optional<T>& value) const {
        if (m_node && isNull())
            value.reset();
        else if (m_node)
            convert(value.emplace());
    }

private:
    Reader(const nlohmann::json* node, std::string path) : m_node(node), m_path(std::move(path)) {}

    template <class T>
    void convert(T& value) const {
        if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(integer<std::underlying_type_t<T>>());
        } else if constexpr (std::is_integral_v<T>) {
            value = integer<T>();
        } else {
            requireObject();
            value.readFields(*this);
        }
    }
    template <class T>
    void convert(std::vector<T>& values) const {
        values.clear();
        for (std::size_t i = 0, count = elementCount(); i < count; ++i) {
            T value{};
            element(i).read(value);
            values.push_back(std::move(value));
        }
    }
    template <class T, std::size_t N>
    void convert(std::array<T, N>& values) const {
        for (std::size_t i = 0, count = std::min(N, elementCount()); i < count; ++i)
            element(i).read(values[i]);
    }
    void convert(bool& value) const;
    void convert(float& value) const;
    void convert(double& value) const;
    void convert(std::string& value) const;
    void convert(Platform::BigInt& value) const;

    template <class T>
    T integer() const {
        return static_cast<T>(integerWithin(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    std::int64_t integerWithin(std::int64_t min, std::uint64_t max) const;
    bool isNull() const;
    void requireObject() const;
    void require(bool isAsExpected, std::string_view expected) const;
    [[noreturn]] void fail(std::string_view expected) const;
    Reader member(std::string_view name) const;
    std::size_t elementCount() const;
    Reader element(std::size_t index) const;

    const nlohmann::json* m_node; ///< Null for a missing member.
    std::string m_path;           ///< Where the value stands in the document, for messages.
};

template <class T>
std::string write(const T& record, eStyle style = eStyle::Compact) {
    return Writer::document(style, [&](Writer root) { root.write(record); });
}

/// Overwrites the fields that the text has. Throws Error, and may by then have changed some of them.
template <class T>
void readInto(std::string_view text, T& record) {
    Reader::document(text, [&](const Reader& root) { root.read(record); });
}

/// Throws Error.
template <class T>
T read(std::string_view text) {
    T record{};
    readInto(text, record);
    return record;
}

/// Nothing where `read` would throw.
template <class T>
std::optional<T> tryRead(std::string_view text) {
    try {
        return read<T>(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace Zumbrel::Json
