// The price window offscreen on a test-built price list: preselection from
// the plan, the figures, the change against the previous pricing, what
// closing keeps, and a file the session leaves byte for byte.
#include "records/ui/rap.h"

#include <gtest/gtest.h>

#include "platform/sqlite/sqlite_db.h"
#include "platform/ui/forms.h"
#include "records/records_fixture.h"
#include "support/qt_test_app.h"
#include "support/screenshot.h"

namespace dorva::records {
namespace {

namespace fs = std::filesystem;

// Gives each test its own station folder holding a small price list, and a shared state set for
// one plan that can be priced. The list holds a single price, so a test reaches the no-price path
// just by moving one selection away from it.
class PriceWindow_records : public ::testing::Test {
 protected:
  void SetUp() override {
    test::QtTestApp();
    forms.Register<Rap>("rap", &st.ctx);
    sqlite::Database db;
    // The database is a local of SetUp, so it is out of scope before a test reads, replaces or
    // deletes the file. A failed assertion here also keeps the test body from running.
    ASSERT_TRUE(db.Open(st.root / "rap.mdb", true));
    // The colours go in as G, D, E, and the first test expects G before D, so the window must keep
    // the table's order and not sort. The recursive query counts from 0 to 17 and gives 18 weight
    // rows.
    ASSERT_TRUE(db.Exec(
        "CREATE TABLE shape(shape TEXT); INSERT INTO shape VALUES('ROUND'),('PEAR'),('FANCY');"
        "CREATE TABLE color(color TEXT); INSERT INTO color VALUES('G'),('D'),('E');"
        "CREATE TABLE grade(grade TEXT); INSERT INTO grade VALUES('VS1'),('IF'),('SI2');"
        "CREATE TABLE cut(cut TEXT); INSERT INTO cut VALUES('VG'),('EX'),('G'),('F'),('P');"
        "CREATE TABLE wts(wts TEXT);"
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 17) "
        "INSERT INTO wts SELECT 'w' || i FROM n;"
        "CREATE TABLE rap1(Counter INTEGER PRIMARY KEY, \"value\" REAL);"));
    // The four key parts are positions in the shape, colour, clarity and weight lists, here ROUND,
    // D, SI2 and w6. The cut has no part in the key and acts through its discount.
    ASSERT_TRUE(db.Exec("INSERT INTO rap1 VALUES(" + std::to_string(PriceKey(0, 1, 2, 6)) + ", 45);"));
    st.s.CurrentPlan = 0;
    st.s.plan.ShapeType[0] = 1;
    st.s.plan.Weight[0] = 0.30;
    st.s.planning.GradeResult.WorstScore = 1;
    st.s.records.CutDiscounts[0] = 10;
    st.s.records.LastColourIndex = 1;
    st.s.records.LastClarityIndex = 2;
  }
  void TearDown() override { forms.RethrowHandlerFailure(); }
  Rap& Open() {
    forms.Show("rap");
    return *dynamic_cast<Rap*>(forms.Find("rap"));
  }
  void Close() { forms.Unload("rap"); }

  testing::Station st{"rap"};
  // Must stay below the station: it is built from the station's operator, and members are
  // destroyed in reverse order, so the windows go first.
  ui::Forms forms{st.op, 0};
};

TEST_F(PriceWindow_records, PricesThePlanAndClosingKeepsTheTotal) {
  const std::string bytes = testing::ReadAll(st.root / "rap.mdb");
  Rap& w = Open();
  EXPECT_EQ(w.Caption(), "Dorva Diamond Report");
  EXPECT_EQ(st.services.grades, 1);
  EXPECT_EQ(w.List1[1]->List(0), "G");
  EXPECT_EQ(w.List1[1]->List(1), "D");
  EXPECT_EQ(w.List1[4]->ListCount(), 18);
  // Positions in the shape, colour, clarity, cut and weight lists. Shape type 1 and worst score 1
  // both select position 0, while the remembered colour 1 and clarity 2 are used as they stand.
  const int selected[5] = {0, 1, 2, 0, 6};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(w.List1[static_cast<std::size_t>(i)]->ListIndex(), selected[i]) << i;
  for (int i : {0, 3, 4}) EXPECT_FALSE(w.List1[static_cast<std::size_t>(i)]->isEnabled()) << i;
  EXPECT_TRUE(w.List1[1]->isEnabled());
  EXPECT_EQ(w.LabelL->Caption(), std::to_string(PriceKey(0, 1, 2, 6)));
  EXPECT_EQ(w.Text2->Text(), "10");
  EXPECT_EQ(w.Text1->Text(), "45");
  // The list price of 45 times 100 is 4500, and less 10 % it is 4050 per carat. Times 0.30 ct that
  // gives the total of 1215.
  EXPECT_EQ(w.Label2[1]->Caption(), "4050.00");
  EXPECT_EQ(w.Label2[2]->Caption(), "0.300");
  EXPECT_EQ(w.Label2[0]->Caption(), "1215.00");
  EXPECT_EQ(w.Label4[0]->Caption() + w.Label4[1]->Caption() + w.Label4[2]->Caption(), "");
  EXPECT_EQ(w.Label3[0]->Caption(), "0.00");
  EXPECT_TRUE(test::Screenshot(w, "records_rap"));
  // The new discount is typed without a recompute, so closing still keeps the total of 1215 made
  // at 10 %, yet stores 20 for the next opening.
  w.Text2->SetText("20");
  Close();
  const RecordsState& r = st.s.records;
  EXPECT_DOUBLE_EQ(r.PlanPrice[0], 1215);
  EXPECT_DOUBLE_EQ(r.PreviousPriceTotal, 1215);
  EXPECT_DOUBLE_EQ(r.PreviousPriceRate, 4050);
  EXPECT_DOUBLE_EQ(r.PreviousPriceWeight, 0.3);
  EXPECT_DOUBLE_EQ(r.CutDiscounts[0], 20);

  // The second pricing: 0.36 ct at 20 %.
  st.s.plan.Weight[0] = 0.36;
  // The rate is now 4500 less 20 %, so 3600, and the total is 3600 x 0.36 = 1296. Against the kept
  // figures, 1296 / 1215 is +6.67 %, 0.36 / 0.30 is +20 % and 3600 / 4050 is -11.11 %.
  Rap& again = Open();
  EXPECT_EQ(again.Label3[0]->Caption(), "1215.00");
  EXPECT_EQ(again.Label2[1]->Caption(), "3600.00");
  EXPECT_EQ(again.Label4[0]->Caption(), "06.67%");   // price
  EXPECT_EQ(again.Label4[1]->Caption(), "20.00%");   // weight
  EXPECT_EQ(again.Label4[2]->Caption(), "-11.11%");  // rate
  Close();
  EXPECT_EQ(testing::ReadAll(st.root / "rap.mdb"), bytes);
  EXPECT_TRUE(st.op.shown().empty());
}

// No row, a weight outside the list and a discount that is not 0..100 show
// no figures and price the plan at 0, never with the figures before.
TEST_F(PriceWindow_records, NothingToPriceShowsBlankAndPricesZero) {
  const struct {
    const char* name;
    std::function<void(Rap&)> act;
  } cases[] = {
      {"no row", [](Rap& w) { w.List1[1]->SetListIndex(2); }},
      {"discount 120", [](Rap& w) { w.Text2->SetText("120"); w.List1[1]->SetListIndex(1); w.Recompute(); }},
      {"letters", [](Rap& w) { w.Text2->SetText("ten"); w.Recompute(); }},
  };
  for (const auto& c : cases) {
    Rap& w = Open();
    // Shows that the window had figures before the case acts, so the blanks below come from the
    // case and not from a failed opening.
    ASSERT_EQ(w.Label2[0]->Caption(), "1215.00") << c.name;
    c.act(w);
    EXPECT_EQ(w.Label2[0]->Caption() + w.Label2[1]->Caption() + w.Label2[2]->Caption(), "") << c.name;
    EXPECT_FALSE(w.LabelNote->Caption().empty()) << c.name;
    EXPECT_EQ(st.s.records.PriceTotal, 0) << c.name;
    Close();
    EXPECT_EQ(st.s.records.PlanPrice[0], 0) << c.name;
    EXPECT_DOUBLE_EQ(st.s.records.CutDiscounts[0], 10) << c.name;  // only a usable discount is kept
    st.s.records.CutDiscounts[0] = 10;
    // The first case leaves another colour selected. Putting 1 back makes the next opening start
    // on the priced row, whatever closing stored.
    st.s.records.LastColourIndex = 1;
    st.s.records.PreviousPriceTotal = st.s.records.PreviousPriceRate = st.s.records.PreviousPriceWeight = 0;
  }
  st.s.plan.Weight[0] = 6.5;
  Rap& w = Open();
  // No weight row takes 6.5 ct, so the list stands on its first entry while the figures stay blank
  // and the note gives the reason.
  EXPECT_EQ(w.List1[4]->ListIndex(), 0);
  EXPECT_EQ(w.Label2[0]->Caption(), "");
  EXPECT_NE(w.LabelNote->Caption().find("outside"), std::string::npos);
  Close();
  EXPECT_EQ(st.s.records.PlanPrice[0], 0);
}

// The template's made-up list prices every plan the window can select.
TEST_F(PriceWindow_records, TheTemplatesPriceList) {
  // SetUp has already written a file of this name, and without the overwrite option the copy would
  // fail. The bytes are read after the copy, so the later comparison is against the template.
  fs::copy_file(fs::path(DORVA_SOURCE_DIR) / "station-template" / "rap.mdb", st.root / "rap.mdb",
                fs::copy_options::overwrite_existing);
  const std::string bytes = testing::ReadAll(st.root / "rap.mdb");
  st.s.plan.Weight[0] = 1.02;
  Rap& w = Open();
  EXPECT_EQ(w.List1[0]->List(0), "ROUND");
  EXPECT_EQ(w.List1[1]->ListCount(), 11);
  EXPECT_EQ(w.List1[2]->ListCount(), 11);
  EXPECT_EQ(w.List1[3]->ListCount(), 5);
  EXPECT_EQ(w.List1[4]->ListCount(), 18);
  EXPECT_EQ(w.List1[4]->ListIndex(), 12);
  EXPECT_TRUE(w.LabelNote->Caption().empty()) << w.LabelNote->Caption();
  EXPECT_FALSE(w.Label2[0]->Caption().empty());
  EXPECT_TRUE(test::Screenshot(w, "records_rap_template"));
  Close();
  EXPECT_GT(st.s.records.PlanPrice[0], 0);
  EXPECT_EQ(testing::ReadAll(st.root / "rap.mdb"), bytes);
}

TEST_F(PriceWindow_records, MissingPriceListIsToldNamingTheFile) {
  fs::remove(st.root / "rap.mdb");
  Rap& w = Open();
  // Asserted, because the next line reads the first message and would run past the end of an empty
  // list.
  ASSERT_EQ(st.op.shown().size(), 1u);
  EXPECT_NE(st.op.shown()[0].text.find("rap.mdb"), std::string::npos);
  EXPECT_EQ(w.List1[0]->ListCount(), 0);
  EXPECT_EQ(w.Label2[0]->Caption(), "");
  Close();
  EXPECT_EQ(st.s.records.PlanPrice[0], 0);
  // Opening a SQLite database with creation allowed can leave a new file behind, so this also pins
  // that the window does not create the list it misses.
  EXPECT_FALSE(fs::exists(st.root / "rap.mdb"));
}

}  // namespace
}  // namespace dorva::records
