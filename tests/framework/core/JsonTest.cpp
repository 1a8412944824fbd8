/*
 * Checks that records survive a trip through JSON text and that unsuitable text is refused. The
 * field macros list a record's members, and that list drives both writing and reading. Reading
 * starts from a default record and overwrites what the text supplies. The last test makes the same
 * trip through a base class with virtual functions.
 */
#include "framework/encoding/Json.h"

#include <gmock/gmock.h>

namespace Zumbrel {
namespace {

enum class eKind { None, Gold = 7 };

struct Entry {
    int id = 0;
    bool isOpen = false;
    JSON_FIELDS(id, isOpen)
    bool operator==(const Entry&) const = default;
};

struct Record {
    std::string title = "untitled";
    eKind kind = eKind::None;
    float rate = 1.0f;
    Platform::BigInt gold;
    std::optional<std::string> note;
    std::vector<Entry> entries;
    std::array<int, 2> size{9, 9};
    JSON_FIELDS(title, kind, rate, gold, note, entries, size)
    bool operator==(const Record&) const = default;
};

TEST(JsonTest, WritesCompactlyInFieldOrderAndReadsItBack) {
    // The big number does not fit 64 bits and is written as a string. The enum becomes its number
    // 7 and the empty note becomes null.
    const Record record{"\"밤\"", eKind::Gold, 0.1f,   Platform::BigInt::parse("123456789012345678901234567890"),
                        {},       {{2, true}}, {3, -4}};
    const std::string text = Json::write(record);

    EXPECT_EQ(text, R"({"title":"\"밤\"","kind":7,"rate":0.1,"gold":"123456789012345678901234567890","note":null,)"
                    R"("entries":[{"id":2,"isOpen":true}],"size":[3,-4]})");
    EXPECT_EQ(Json::read<Record>(text), record);
    EXPECT_EQ(Json::read<Record>(Json::write(record, Json::eStyle::Indented)), record);
}

TEST(JsonTest, MissingAndNullMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // One element fills only the first place of size, so the second keeps its default 9.
    EXPECT_EQ(Json::read<Record>(R"({"size":[1],"extra":{},"title":null,"rate":2})"),
              (Record{.rate = 2.0f, .size = {1, 9}}));
}

TEST(JsonTest, RefusesWhatDoesNotFit) {
    // Nesting this deep must be refused before it can exhaust the stack.
    const std::string deeplyNested = std::string(100000, '[') + std::string(100000, ']');
    // The kinds lie one past either end of a 32-bit int. 1e300 fits a double but not a float, and
    // 1e999 fits neither. The c_str() call gives the list a single element type.
    for (const std::string text :
         {"", "{", "null", "[]", "{} x", R"({"title":1})", R"({"kind":1.5})", R"({"kind":2147483648})",
          R"({"kind":-2147483649})", R"({"rate":1e300})", R"({"rate":1e999})", R"({"gold":"-1"})", R"({"entries":{}})",
          R"({"entries":[3]})", deeplyNested.c_str()})
        EXPECT_EQ(Json::tryRead<Record>(text), std::nullopt) << text.substr(0, 40);

    // The message leads to the faulty member, counting elements from 0.
    EXPECT_THAT([] { Json::read<Record>(R"({"entries":[{},{"isOpen":1}]})"); },
                testing::ThrowsMessage<Json::Error>("$.entries[1].isOpen should be true or false"));
}

struct Packet {
    virtual ~Packet() = default;
    virtual void writeFields(Json::Writer) const = 0;
    virtual void readFields(const Json::Reader&) = 0;
};

struct Reply : Packet {
    int error = 0;
    JSON_FIELDS(error)
};

struct RankReply : Reply {
    int rank = 0;
    // Naming Reply here puts error before rank in the output, while reading goes by name and
    // accepts either order.
    JSON_FIELDS_AFTER(Reply, rank)
};

TEST(JsonTest, ADerivedRecordTravelsThroughItsBaseWithTheBaseFieldsFirst) {
    RankReply reply;
    Packet& packet = reply;
    Json::readInto(R"({"rank":3,"error":-1})", packet);
    EXPECT_EQ(Json::write(packet), R"({"error":-1,"rank":3})");
}

} // namespace
} // namespace Zumbrel
