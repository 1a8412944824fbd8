/*
 * Checks the cipher, the reader for tab-separated cells, the tables built from them and the JSON
 * records. A table text goes through resources into TableManager, which splits it into lines,
 * deciphers them when needed, lets each row parse its cells in order and calls loadDone at the
 * end. Bad content in a row throws with the place named, while a line that cannot be deciphered
 * and a row that is not found are logged. The cipher is compared with the openssl command, which
 * therefore has to be installed.
 */
#include "engine/core/Resources.h"
#include "framework/tables/AES.h"
#include "framework/tables/Serializer.h"
#include "framework/tables/TableManager.h"
#include "tests/support/engine/EngineTest.h"
#include "tests/support/platform/RunCommand.h"

namespace Zumbrel {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// The bytes 0, 1, 2 and so on.
constexpr const char* kIv = "AAECAwQFBgcICQoLDA0ODw==";
// Decodes to 32 bytes, the key length of AES-256, while kIv decodes to the 16 bytes of one block.
constexpr const char* kKey = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";

TEST(AESTest, AgreesWithTheOpensslCommand) {
    const std::string command = "openssl enc -aes-256-cbc -base64 -iv 000102030405060708090a0b0c0d0e0f "
                                "-K 000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
    // The second text fills one block exactly, so the padding adds a whole further block. The
    // third takes 59 bytes in UTF-8, which become 64 with padding and 88 characters of Base64.
    for (const std::string text :
         {"1", "exactly 16 bytes", "밤의 클럽\tand enough more text to wrap a line of Base64"}) {
        // Encode writes a single line, which is what -A makes openssl do.
        EXPECT_EQ(AES::Encode(text, kIv, kKey), Testing::runCommand(command + " -A", text));
        // Without -A openssl breaks its output after 64 characters, so Decode has to accept line
        // breaks within the text.
        EXPECT_EQ(AES::Decode(Testing::runCommand(command, text), kIv, kKey), text);
    }
}

TEST(AESTest, AnyFailureGivesAnEmptyText) {
    const std::string secret = AES::Encode("secret", kIv, kKey);
    // Dropping four characters leaves 13 of the 16 enciphered bytes, which is no whole block. The
    // text of kIv has the length of a block but was never enciphered with this key.
    for (const std::string& damaged :
         {std::string("not Base64!!"), std::string("===="), secret.substr(4), "=" + secret.substr(1), std::string(kIv)})
        EXPECT_EQ(AES::Decode(damaged, kIv, kKey), "") << damaged;
    EXPECT_EQ(AES::Encode("", kIv, kKey), "");
    // The key used as initialization vector is 32 bytes long where 16 are needed; the next line
    // tries a key of 3 bytes.
    EXPECT_EQ(AES::Encode("text", kKey, kKey), "");
    EXPECT_EQ(AES::Encode("text", kIv, "AAEC"), "");
}

TEST(CellsTest, ReadsEachKindOfCell) {
    // Reading moves on by one cell at a time, so the calls below follow the order of the text. The
    // fourth cell is empty, and the fifth holds a backslash and an n, which become a line break
    // just when toString is given true.
    TableRow::Cells cells(" +7 \t-1.5e2\t2\t\ta\\nb\t3, 4,-5");
    EXPECT_EQ(cells.toInt(), 7);
    EXPECT_EQ(cells.toFloat(), -150.0f);
    EXPECT_TRUE(cells.toBool());
    EXPECT_EQ(cells.toString(true), "");
    EXPECT_EQ(cells.toString(), "a\\nb");
    // Steps back one cell so that the same text can be read again in the other way.
    cells.back();
    EXPECT_EQ(cells.toString(true), "a\nb");
    EXPECT_THAT(cells.toListInt(), ElementsAre(3, 4, -5));
    // All six cells are used up, and reading past the end throws instead of giving an empty text.
    EXPECT_THROW(cells.toString(), std::invalid_argument);
}

TEST(CellsTest, RefusesWhatIsNotWhollyANumber) {
    // The last value is one more than the largest 32-bit integer.
    for (const char* cell : {"", "7.0", "true", "+-1", "1 2", "2147483648"})
        EXPECT_THROW(TableRow::Cells(cell).toInt(), std::invalid_argument) << cell;
    // The last value is a proper number but too large for a float.
    for (const char* cell : {"", "1,5", "nan", "inf", "1e60"})
        EXPECT_THROW(TableRow::Cells(cell).toFloat(), std::invalid_argument) << cell;
    // A list needs a number in every place, so an empty cell is refused and not read as an empty
    // list.
    for (const char* cell : {"", "3,", "3,,4"})
        EXPECT_THROW(TableRow::Cells(cell).toListInt(), std::invalid_argument) << cell;
}

struct DrinkRow : TableRow {
    std::string name;
    int price = 0;

    // The id in the first cell has been read before this call, so the name is the second cell of
    // the line. The reads must keep the order of the columns.
    void parse(Cells& cells) {
        name = cells.toString();
        price = cells.toInt();
    }
};

struct DrinkTable : Table<DrinkRow> {
    int totalPrice = 0;

    void loadDone() override {
        forEach([this](int, const DrinkRow& row) { totalPrice += row.price; });
    }
};

struct Tables : TableManager<Tables> {};

class TableTest : public EngineTest {
protected:
    const DrinkTable& load(std::string text, const char* key = "") {
        resources().overrideText("Table/Drinks", std::move(text));
        tables.load<DrinkTable>(1, "Table/Drinks", kIv, key);
        return tables.getTable<DrinkTable>(1);
    }

    Tables& tables = Tables::Instance();
};

TEST_F(TableTest, KeepsFileOrderAcrossEveryKindOfLineEnd) {
    // The first line is skipped as a header, although its 9 would pass for an id. The line with a
    // single cell and the empty line are skipped without an error, and \r\n, \r and \n each end a
    // line.
    const DrinkTable& drinks = load("9\theader\t9\r\n5\tFizz\t10\rone cell\n\n1\tGlow\t20\r\n3\tMint\t20");

    EXPECT_THAT(drinks.getIds(), ElementsAre(5, 1, 3));
    EXPECT_THAT(drinks.getReverseIds(), ElementsAre(3, 1, 5));
    EXPECT_THAT(drinks.getSortIds(), ElementsAre(1, 3, 5));
    EXPECT_THAT(drinks.getRandId(), testing::AnyOf(5, 1, 3));
    // Rows 1 and 3 both cost 20, and the one that comes first in the file is found.
    EXPECT_EQ(drinks.findRow([](const DrinkRow& row) { return row.price == 20; })->name, "Glow");
    EXPECT_EQ(tables.getRow<DrinkRow>(1, 3)->name, "Mint");
    EXPECT_EQ(drinks.totalPrice, 50);
}

TEST_F(TableTest, ALineThatDoesNotDecipherIsLoggedAndSkipped) {
    const DrinkTable& drinks = load("header\r\n\r\nbroken\r\n" + AES::Encode("1\tGlow\t20", kIv, kKey) + "\r\n", kKey);
    EXPECT_THAT(drinks.getIds(), ElementsAre(1));
    EXPECT_THAT(takeErrors(), ElementsAre("Table/Drinks, line 3 does not decipher"));
}

TEST_F(TableTest, ALoadErrorNamesTheTableTheLineAndTheCell) {
    const std::pair<const char*, const char*> cases[] = {
        {"2\tFizz\tfree", "Table/Drinks, line 3, cell 3: \"free\" is not an integer"},
        {"2\tFizz", "Table/Drinks, line 3, cell 3: the row has only 2 cells"},
        {"1\tFizz\t10", "Table/Drinks, line 3, cell 1: the id 1 is used twice"},
    };
    // Each case loads table 1 again, which works because a load that throws leaves no table
    // behind. A table that had stayed would make the next load fail with another error.
    for (const auto& each : cases)
        EXPECT_THAT([&] { load(std::string("header\n1\tGlow\t20\n") + each.first); },
                    ThrowsMessage<std::runtime_error>(each.second));

    EXPECT_THROW(tables.load<DrinkTable>(1, "Table/Nothing", "", ""), std::runtime_error);
    expectError("Failed load table, not found Table/Nothing");
    EXPECT_EQ(tables.tableCount(), 0);
}

TEST_F(TableTest, AMissingRowIsLoggedWithTheTablesNameAndAMissingTableThrows) {
    const DrinkTable& drinks = load("header");
    EXPECT_FALSE(tables.existRow(1, 4));
    // Asking whether a row exists logs nothing, while fetching a missing one logs an error and
    // gives null. The id 0 also logs a failed assertion first.
    EXPECT_EQ(drinks.getRow(4), nullptr);
    EXPECT_EQ(tables.getRow<DrinkRow>(1, 0), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre("Failed Drinks getRow(), 4 is not found", "Assertion failed: row 0",
                                          "Failed Drinks getRow(), 0 is not found"));

    // A table that is only the template under another name is named after its resource.
    using JuiceTable = Table<DrinkRow>;
    resources().overrideText("Table/JuiceTable", "header");
    tables.load<JuiceTable>(3, "Table/JuiceTable", "", "");
    EXPECT_EQ(tables.getRow<DrinkRow>(3, 9), nullptr);
    EXPECT_EQ(tables.getTable<JuiceTable>(3).getRow(8), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre("Failed JuiceTable getRow(), 9 is not found",
                                          "Failed JuiceTable getRow(), 8 is not found"));
    // This table was not loaded, so it has no resource to be named after and uses its type.
    EXPECT_EQ(DrinkTable().name(), "DrinkTable");

    EXPECT_THAT([&] { tables.getTable(2); }, ThrowsMessage<std::out_of_range>("Failed getTable(), 2 is not found"));
    // Table 1 is still loaded from the start of the test, and an id cannot be loaded a second
    // time.
    EXPECT_THROW(load("header"), std::invalid_argument);
}

struct Tab : SerializeData {
    std::vector<int> drinks;
    JSON_FIELDS(drinks)
};

TEST_F(TableTest, AWrittenRecordIsReadBackAsAResource) {
    // Links the prefix to the test folder, so Tabs/Mine finds the file Mine.json, without its
    // ending being given.
    resources().mount("Tabs/", testPlatform.folder());
    Serializer::write((testPlatform.folder() / "Mine.json").string(), Tab{.drinks = {5, 1}});
    EXPECT_THAT(Deserializer::read<Tab>("Tabs/Mine").value().drinks, ElementsAre(5, 1));

    EXPECT_FALSE(Deserializer::read<Tab>("Tabs/Yours"));
    expectError("Failed Deserializer, not exist Tabs/Yours");
    // Mine.json is a file and not a folder, so nothing can be created beneath it and the write
    // throws.
    EXPECT_THROW(Serializer::write((testPlatform.folder() / "Mine.json/x").string(), Tab{}), std::system_error);
}

} // namespace
} // namespace Zumbrel
