// The price list on a test-built database: titles in table order, the key
// and its ranges, the pricing figures and what the file keeps.
#include "records/price/price_list.h"

#include <gtest/gtest.h>

#include "platform/sqlite/sqlite_db.h"
#include "records/records_fixture.h"

namespace dorva::records {
namespace {

namespace fs = std::filesystem;

// Titles out of alphabetical order, so table order shows; a few prices.
void BuildPriceList(const fs::path& file, bool with_cut_rows = true) {
  sqlite::Database db;
  // A failed ASSERT leaves this helper but not the calling test, which goes on and then fails at
  // its own checks.
  ASSERT_TRUE(db.Open(file, true));
  ASSERT_TRUE(db.Exec(
      "CREATE TABLE shape(shape TEXT); INSERT INTO shape VALUES('ROUND'),('PEAR'),('FANCY');"
      "CREATE TABLE color(color TEXT); INSERT INTO color VALUES('G'),('D'),('E');"
      "CREATE TABLE grade(grade TEXT); INSERT INTO grade VALUES('VS1'),('IF'),('SI2');"
      "CREATE TABLE cut(cut TEXT);"
      "CREATE TABLE wts(wts TEXT); INSERT INTO wts VALUES('.01-.03'),('.04-.07');"
      "CREATE TABLE rap1(Counter INTEGER PRIMARY KEY, \"value\" REAL);"));
  // The cut table is created in either case. Without rows it is present but empty, which is a
  // different case from a missing table.
  if (with_cut_rows) ASSERT_TRUE(db.Exec("INSERT INTO cut VALUES('VG'),('EX'),('G');"));
  // Round, colour 1, clarity 2, weight range 6.
  ASSERT_TRUE(db.Exec("INSERT INTO rap1 VALUES(" + std::to_string(PriceKey(0, 1, 2, 6)) + ", 45);"));
  // Key 1 is the lowest key, the one that PriceKey gives for all positions 0.
  ASSERT_TRUE(db.Exec("INSERT INTO rap1 VALUES(1, 12.5);"));
}

TEST(PriceList_records, TitlesInTableOrderAndAnEmptyTable) {
  testing::Station st("price_titles");
  BuildPriceList(st.root / "rap.mdb", false);
  Result<PriceList> list = PriceList::Open(st.root / "rap.mdb");
  ASSERT_TRUE(list) << list.error().message;
  EXPECT_EQ(*list->Titles("color"), (std::vector<std::string>{"G", "D", "E"}));
  EXPECT_EQ(*list->Titles("shape"), (std::vector<std::string>{"ROUND", "PEAR", "FANCY"}));
  // An empty table is no error: it yields one placeholder entry in place of a title.
  EXPECT_EQ(*list->Titles("cut"), std::vector<std::string>{kNoTitles});
  // Two layers are unwrapped here: the result of the query, then the optional price. A key without
  // a row is a successful query with an empty optional, as the next line shows.
  EXPECT_EQ(**list->LookUp(1), 12.5);
  EXPECT_FALSE(*list->LookUp(2));
}

TEST(PriceList_records, DatabaseThatCannotServeIsNamedWithItsTable) {
  testing::Station st("price_bad");
  const fs::path file = st.root / "rap.mdb";
  Result<PriceList> missing = PriceList::Open(file);
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().message.find("rap.mdb"), std::string::npos);

  testing::WriteAll(file, "Standard Jet DB\0 not sqlite at all, padding padding padding padding padding");
  Result<PriceList> access = PriceList::Open(file);
  ASSERT_FALSE(access);
  EXPECT_NE(access.error().message.find("rap.mdb"), std::string::npos);
  EXPECT_NE(access.error().message.find("\"shape\""), std::string::npos) << access.error().message;

  // The unusable file must go first, or the database would be opened on top of it.
  fs::remove(file);
  {
    // The inner block ends this connection before the price list opens the same file.
    sqlite::Database db;
    ASSERT_TRUE(db.Open(file, true));
    ASSERT_TRUE(db.Exec("CREATE TABLE shape(shape TEXT); CREATE TABLE color(color TEXT);"));
  }
  Result<PriceList> partial = PriceList::Open(file);
  ASSERT_FALSE(partial);
  // Shape and color exist in this database, so grade is the first table found missing.
  EXPECT_NE(partial.error().message.find("\"grade\""), std::string::npos) << partial.error().message;
  EXPECT_NE(partial.error().message.find("rap.mdb"), std::string::npos);
}

TEST(PriceList_records, SelectionsOfThePlan) {
  const struct {
    // A lower bound belongs to its range: 0.0399 is still in range 0, while 0.04 is in range 1.
    // Weights below the first range or above the last have no position.
    double weight;
    std::optional<int> range;
  } weights[] = {{0.0399, 0}, {0.04, 1}, {0.30, 6}, {5.99, 17}, {6.5, std::nullopt}, {0.005, std::nullopt}};
  for (const auto& w : weights) EXPECT_EQ(WeightRangePosition(w.weight), w.range) << w.weight;
  // Every bound as the plan's single-precision weight reaches it.
  EXPECT_EQ(WeightRangePosition(double(0.15f)), 3);
  EXPECT_EQ(WeightRangePosition(double(1.0f)), 12);

  // Types 3 and 12 share position 2, the third title of the shape table.
  const std::pair<int16_t, int> shapes[] = {{1, 0}, {2, 1}, {3, 2}, {12, 2}};
  for (const auto& [type, pos] : shapes) EXPECT_EQ(ShapePosition(type), pos) << type;

  // Two mappings of the same score: a shown entry exists for each score from 0 to 15, but a stored
  // one does not. Score 3 shows entry 0 and stores none; score 14 shows entry 4 and stores none.
  const int shown[16] = {0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 4};  // scores 0..15
  const std::optional<int> stored[16] = {std::nullopt, 0, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                         1, 1, 2, 2, 3, 3, 4, 4, std::nullopt, std::nullopt};
  for (int16_t score = 0; score <= 15; ++score) {
    EXPECT_EQ(CutEntryShown(score), shown[score]) << score;
    EXPECT_EQ(CutEntryStored(score), stored[score]) << score;
  }
  EXPECT_EQ(PriceKey(0, 0, 0, 0), 1);
  // The parts are 1 + 2, 3 * 7, 4 * 77 and 6 * 847, so the key is 5414.
  EXPECT_EQ(PriceKey(2, 3, 4, 6), 3 + 21 + 308 + 5082);
}

TEST(PriceList_records, FiguresOfAPricingAndTheChangeAgainstThePrevious) {
  RecordsState prev;
  // The list value counts in hundreds: 45 * 100 less 10 percent is 4050, and times 0.30 that gives
  // 1215. No previous pricing is held yet, so the changes stay blank.
  PriceFigures first = PriceOf(45, 0.30, "10", prev);
  ASSERT_TRUE(first.priced);
  EXPECT_EQ(first.list_value, "45");
  EXPECT_EQ(first.rate, "4050.00");
  EXPECT_EQ(first.weight, "0.300");
  EXPECT_EQ(first.total, "1215.00");
  EXPECT_DOUBLE_EQ(first.price_total, 1215);
  EXPECT_DOUBLE_EQ(first.price_rate, 4050);
  EXPECT_EQ(first.change_price + first.change_weight + first.change_rate, "");

  prev.PreviousPriceTotal = 1000;
  prev.PreviousPriceWeight = 0.25;
  prev.PreviousPriceRate = 4500;
  PriceFigures second = PriceOf(45, 0.30, "10", prev);
  // Changes are relative to the previous figure: 215 / 1000, 0.05 / 0.25 and -450 / 4500.
  EXPECT_EQ(second.change_price, "21.50%");
  EXPECT_EQ(second.change_weight, "20.00%");
  EXPECT_EQ(second.change_rate, "-10.00%");

  // Nothing to price: the current figures stay blank and count 0.
  const struct {
    // The previous figures are still set, so blank changes come from the refusal and not from
    // having nothing to compare with. Letters or an empty discount do not count as 0.
    std::optional<double> value;
    double weight;
    const char* discount;
    const char* note;
  } blanks[] = {
      {std::nullopt, 0.30, "10", "No price"},
      {45, 6.5, "10", "outside"},
      {45, 0.30, "120", "0 to 100"},
      {45, 0.30, "-1", "0 to 100"},
      {45, 0.30, "ten", "0 to 100"},
      {45, 0.30, "", "0 to 100"},
  };
  for (const auto& b : blanks) {
    PriceFigures f = PriceOf(b.value, b.weight, b.discount, prev);
    EXPECT_FALSE(f.priced) << b.note;
    EXPECT_NE(f.note.find(b.note), std::string::npos) << f.note;
    // The joined text is empty only if each of its parts is.
    EXPECT_EQ(f.rate + f.total + f.weight + f.change_price + f.change_rate, "") << b.note;
    EXPECT_EQ(f.price_total, 0);
    EXPECT_EQ(f.price_rate, 0);
  }
}

TEST(PriceList_records, StoringWritesOnlyAChangedPriceOfAnExistingRow) {
  testing::Station st("price_store");
  const fs::path file = st.root / "rap.mdb";
  BuildPriceList(file);
  const std::string bytes = testing::ReadAll(file);
  Result<PriceList> list = PriceList::Open(file);
  ASSERT_TRUE(list);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(list->Titles(kPriceTitleTables[static_cast<std::size_t>(i)]));
    ASSERT_TRUE(list->LookUp(PriceKey(0, 1, 2, 6)));
    // 45 is the price already held, so this must succeed without writing.
    ASSERT_TRUE(list->StorePrice(PriceKey(0, 1, 2, 6), 45));
    ASSERT_TRUE(list->StorePrice(99, 7));  // no row: none is added
  }
  // In its usual journal mode SQLite counts committed writes in the file header, so even rewriting
  // an equal price would change the bytes.
  EXPECT_EQ(testing::ReadAll(file), bytes);
  EXPECT_FALSE(*list->LookUp(99));
  ASSERT_TRUE(list->StorePrice(1, 13));
  EXPECT_EQ(**list->LookUp(1), 13);
}

}  // namespace
}  // namespace dorva::records
