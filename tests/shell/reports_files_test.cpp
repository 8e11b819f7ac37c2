// Report files over the report database the export writes: the fill reads
// the one row of DBF as stored, and every report file the station ships
// fills from an exported stone.
#include <gtest/gtest.h>

#include <fstream>

#include "common/shared_state.h"
#include "records/access_export.h"
#include "records/export_columns.h"
#include "reports/engine/report_fill.h"
#include "support/temp_dir.h"

namespace dorva::reports::engine {
namespace {

namespace fs = std::filesystem;

struct ExportedStone {
  ::dorva::test::TempDir dir{"dorva-report-fill"};
  fs::path db = dir.path / "dorva.mdb";
  SharedState s = MakeStartState();
  records::EntryFields entry;
  records::StandInServices services{s, entry};

  ExportedStone() {
    s.DegToRad = 3.14159265358979323846 / 180;
    s.records.Kapan = "O'B\";--{X}";
    s.records.Packet = "P2";
    s.records.Serial = 3;
    s.plan.Weight[0] = 0.875;
    EXPECT_TRUE(records::CreateExportDatabase(db, true).ok());
    EXPECT_TRUE(records::OverwriteExportRow(db, records::ExportValues(s, services)).ok());
  }
  Result<FilledReport> Fill(const std::string& lines) {
    Result<ReportTemplate> t = ParseReport("dorva-report 1\n" + lines, "test.rpt");
    if (!t) return t.error();
    return FillReport(*t, db, {});
  }
};

TEST(ReportsEngineFill, ValuesShowAsStoredOrByTheirPattern) {
  ExportedStone stone;
  const std::string before = ::dorva::test::ReadText(stone.db);
  Result<FilledReport> r = stone.Fill(
      "text 1 1 {KAPAN}|{lot_no}|{SER_NO}|{Tothgt3}|{CAL_WT}|{CAL_WT|0.0}|{kapan|0.00}|{Ser_No|000}|{{X}}\n");
  ASSERT_TRUE(r.ok()) << r.error().message;
  ASSERT_EQ(r->items.size(), 1u);
  // The stored Kapan is upper-cased by the export, its quotes and braces
  // are never read as SQL or as a field; "00.0" and "0.8750" stay as the
  // export wrote them; halves go to the even neighbour.
  EXPECT_EQ(r->items[0].text, "O'B\";--{X}|P2|3|00.0|0.8750|0.9|O'B\";--{X}|003|{X}");
  EXPECT_EQ(::dorva::test::ReadText(stone.db), before) << "the fill changed the database";
}

TEST(ReportsEngineFill, WhatTheDatabaseLacksIsTold) {
  ExportedStone stone;
  Result<FilledReport> no_column = stone.Fill("text 1 1 ok\ntext 1 2 {CAL_WT} {NOPE}\n");
  ASSERT_FALSE(no_column.ok());
  EXPECT_EQ(no_column.error().message, "test.rpt, line 3: the table DBF has no column \"NOPE\"");

  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::string what;
  };
  const Case cases[] = {
      {"missing", [](const fs::path&) {}, ": the report database is missing"},
      {"no table",
       [](const fs::path& f) {
         sqlite::Database db;
         ASSERT_TRUE(db.Open(f, true).ok());
         ASSERT_TRUE(db.Exec("CREATE TABLE other (x)").ok());
       },
       ": it has no table DBF"},
      {"no row", [](const fs::path& f) { ASSERT_TRUE(records::CreateExportDatabase(f, false).ok()); },
       ": its table DBF has no row"},
      {"not a database", [](const fs::path& f) { std::ofstream(f) << "Standard Jet DB"; }, ": file is not a database"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path db = stone.dir.path / (std::string(c.name) + ".mdb");
    c.make(db);
    Result<ReportTemplate> t = ParseReport("dorva-report 1\ntext 1 1 {kapan}\n", "test.rpt");
    ASSERT_TRUE(t.ok());
    Result<FilledReport> r = FillReport(*t, db, {});
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error().message, db.string() + c.what);
  }
}

TEST(ReportsFiles, EveryShippedReportFileFillsFromAnExportedStone) {
  ExportedStone stone;
  const fs::path shipped = fs::path(DORVA_SOURCE_DIR) / "station-template";
  std::vector<std::string> names;
  for (int k = 1; k <= 5; ++k)
    for (int v : {1, 0}) names.push_back("rpt" + std::to_string(k) + std::to_string(v) + ".rpt");
  for (int c = 1; c <= 12; ++c) names.push_back("shp" + std::to_string(c) + ".rpt");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Result<ReportTemplate> t = ReadReportFile(shipped / name);
    ASSERT_TRUE(t.ok()) << t.error().message;
    std::vector<std::string> asked;
    Result<FilledReport> r = FillReport(*t, stone.db, [&](std::string_view p) -> std::optional<fs::path> {
      asked.emplace_back(p);
      return std::nullopt;
    });
    ASSERT_TRUE(r.ok()) << r.error().message;
    bool kapan_shown = false;
    for (const FilledItem& item : r->items) {
      EXPECT_EQ(item.text.find("{"), item.text.find("{X}")) << item.text;  // every field filled
      kapan_shown = kapan_shown || item.text.find("O'B\";--{X}") != std::string::npos;
    }
    EXPECT_TRUE(kapan_shown);
    // The side-view files show the side pictures, the top-view ones the top pictures.
    if (name.starts_with("rpt")) {
      const bool side = name[4] == '1';
      ASSERT_FALSE(asked.empty());
      for (const std::string& p : asked)
        EXPECT_TRUE(side ? (p == "u1.bmp" || p == "u3.bmp") : (p == "u2.bmp" || p == "u4.bmp")) << p;
    } else {
      EXPECT_TRUE(asked.empty());
    }
  }
}

}  // namespace
}  // namespace dorva::reports::engine
