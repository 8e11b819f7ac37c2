// The SQLite layer: values round-trip as bound parameters whatever they
// hold, and a transaction whose body fails leaves the table as it was.
#include <gtest/gtest.h>

#include "platform/sqlite/sqlite_db.h"
#include "support/temp_dir.h"

namespace dorva::sqlite {
namespace {

TEST(platform_Sqlite, BoundValuesRoundTripAndAFailedTransactionRollsBack) {
  test::TempDir dir;
  Database db;
  ASSERT_TRUE(db.Open(dir.path / "t.db", true).ok());
  ASSERT_TRUE(db.Exec("CREATE TABLE " + QuotedName("a\"b") + " (t TEXT, r REAL)").ok());
  const std::string text = "x'); DROP TABLE \"a\"\"b\"; --";
  Status added = InTransaction(db, [&]() -> Status {
    Statement st(db, "INSERT INTO \"a\"\"b\" VALUES (?, ?)");
    if (Status s = st.Bind(1, Value::Text(text)); !s) return s;
    if (Status s = st.Bind(2, Value::Real(-0.25)); !s) return s;
    return st.StepDone();
  });
  ASSERT_TRUE(added.ok()) << added.error().message;
  Status failed = InTransaction(db, [&]() -> Status {
    if (Status s = db.Exec("DELETE FROM \"a\"\"b\""); !s) return s;
    return Fail("the body failed");
  });
  EXPECT_FALSE(failed.ok());
  Statement read(db, "SELECT t, r FROM \"a\"\"b\"");
  ASSERT_TRUE(read.ok());
  Result<bool> row = read.Next();
  ASSERT_TRUE(row.ok() && *row);
  EXPECT_EQ(read.Text(0), text);
  EXPECT_EQ(read.Real(1), -0.25);
  row = read.Next();
  ASSERT_TRUE(row.ok());
  EXPECT_FALSE(*row);
  // A file that is no database fails with SQLite's reason, not silently.
  test::WriteText(dir.path / "foreign.mdb", "Standard Jet DB, not ours");
  Database foreign;
  Status opened = foreign.Open(dir.path / "foreign.mdb", false);
  Status used = opened.ok() ? foreign.Exec("SELECT count(*) FROM sqlite_master") : opened;
  ASSERT_FALSE(used.ok());
  EXPECT_EQ(used.error().code, kDatabaseError);
}

}  // namespace
}  // namespace dorva::sqlite
