/*
 * Looks up list prices in an SQLite file and turns them, with a weight and a discount, into the
 * figures of one pricing. A PriceList carries only a path: Open checks the tables once, and
 * Titles, LookUp and StorePrice each make their own connection and drop it on return. The free
 * functions keep no state: WeightRangePosition gives the last part of the key that PriceKey
 * builds, LookUp turns the key into a list value, and PriceOf takes that value.
 */
#include "records/price/price_list.h"

#include <cmath>

#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"
#include "platform/sqlite/sqlite_db.h"

namespace dorva::records {

namespace fs = std::filesystem;

namespace {

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

Result<std::unique_ptr<sqlite::Database>> OpenDb(const fs::path& file, bool write) {
  auto db = std::make_unique<sqlite::Database>();
  Status opened = write ? db->Open(file, false) : db->OpenReadOnly(file);
  if (!opened) return opened.error();
  return db;
}

std::string Cannot(const fs::path& file, std::string_view table, const Error& e) {
  return "The price list " + Quoted(file.filename().string()) + " cannot be read (table " + Quoted(table) +
         "): " + e.message + ".";
}

}  // namespace

Result<PriceList> PriceList::Open(const fs::path& file) {
  std::error_code ec;
  // With the error code passed in, a path that cannot be examined also gives false, so it ends in
  // the same message as a missing file.
  if (!fs::is_regular_file(file, ec))
    return Fail("There is no price list " + Quoted(kPriceListFile) + " in " + Quoted(file.parent_path().string()) + ".");
  Result<std::unique_ptr<sqlite::Database>> db = OpenDb(file, false);
  if (!db) return Fail(Cannot(file, "rap1", db.error()));
  std::vector<std::string> tables(kPriceTitleTables.begin(), kPriceTitleTables.end());
  tables.push_back("rap1");
  for (const std::string& t : tables) {
    // A title table's column bears the table's own name, so the table shape is read as column
    // shape of table shape.
    const std::string columns = t == "rap1" ? "\"Counter\", \"value\"" : sqlite::QuotedName(t);
    sqlite::Statement st(**db, "SELECT " + columns + " FROM " + sqlite::QuotedName(t) + " LIMIT 1");
    if (!st.ok()) return Fail(Cannot(file, t, (*db)->Failure()));
    // Only a failing step is an error here; a table without rows passes.
    if (Result<bool> row = st.Next(); !row) return Fail(Cannot(file, t, row.error()));
  }
  PriceList list;
  list.file_ = file;
  return list;
}

Result<std::vector<std::string>> PriceList::Titles(const std::string& table) const {
  Result<std::unique_ptr<sqlite::Database>> db = OpenDb(file_, false);
  if (!db) return Fail(Cannot(file_, table, db.error()));
  const std::string name = sqlite::QuotedName(table);
  // A title's position is its code, so the row order has to stay fixed.
  sqlite::Statement st(**db, "SELECT " + name + " FROM " + name + " ORDER BY rowid");
  if (!st.ok()) return Fail(Cannot(file_, table, (*db)->Failure()));
  std::vector<std::string> titles;
  for (;;) {
    Result<bool> row = st.Next();
    if (!row) return Fail(Cannot(file_, table, row.error()));
    if (!*row) break;
    // A NULL title stays in the list as an empty entry; skipping it would shift the code of every
    // later title.
    titles.push_back(st.IsNull(0) ? "" : st.Text(0));
  }
  if (titles.empty()) titles.push_back(kNoTitles);
  return titles;
}

Result<std::optional<double>> PriceList::LookUp(int32_t key) const {
  Result<std::unique_ptr<sqlite::Database>> db = OpenDb(file_, false);
  if (!db) return Fail(Cannot(file_, "rap1", db.error()));
  sqlite::Statement st(**db, "SELECT \"value\" FROM \"rap1\" WHERE \"Counter\" = ?1");
  if (!st.ok()) return Fail(Cannot(file_, "rap1", (*db)->Failure()));
  st.Bind(1, sqlite::Value::Integer(key));
  Result<bool> row = st.Next();
  if (!row) return Fail(Cannot(file_, "rap1", row.error()));
  // A NULL value counts as no price, just like a missing row, so StorePrice leaves such a row
  // alone too.
  if (!*row || st.IsNull(0)) return std::optional<double>{};
  return std::optional<double>{st.Real(0)};
}

Status PriceList::StorePrice(int32_t key, double value) const {
  Result<std::optional<double>> stored = LookUp(key);
  if (!stored) return stored.error();
  if (!*stored) return Success();
  const float single = static_cast<float>(value);
  // Both sides are narrowed to single precision, since that is what gets written; comparing
  // doubles could find a difference after every store and open the file for writing each time.
  if (static_cast<float>(**stored) == single) return Success();
  Result<std::unique_ptr<sqlite::Database>> db = OpenDb(file_, true);
  if (!db) return Fail(Cannot(file_, "rap1", db.error()));
  sqlite::Statement st(**db, "UPDATE \"rap1\" SET \"value\" = ?1 WHERE \"Counter\" = ?2");
  if (!st.ok()) return Fail(Cannot(file_, "rap1", (*db)->Failure()));
  st.Bind(1, sqlite::Value::Real(single));
  st.Bind(2, sqlite::Value::Integer(key));
  if (Status done = st.StepDone(); !done) return Fail(Cannot(file_, "rap1", done.error()));
  return Success();
}

// Mixed-radix number with 7 shapes, 11 colours and 11 clarities (7 * 11 = 77, 77 * 11 = 847),
// counted from 1. Positions 2, 3, 4, 5 give 2 + 21 + 308 + 4235 + 1 = 4567. Nothing is
// range-checked: a shape of 7 would give the key of shape 0 in the next colour.
int32_t PriceKey(int shape, int colour, int clarity, int weight_range) {
  return shape + 7 * colour + 77 * clarity + 847 * weight_range + 1;
}

std::optional<int> WeightRangePosition(double carats) {
  static constexpr double kBounds[] = {0.01, 0.04, 0.08, 0.15, 0.18, 0.23, 0.30, 0.38, 0.46, 0.50,
                                       0.70, 0.90, 1.00, 1.50, 2,    3,    4,    5,    6};
  // The bounds as the plan's weight compares with them: single precision.
  const float w = static_cast<float>(carats);
  // The ranges include their lower bound and exclude the upper one: 0.50 falls in range 9, 1.20 in
  // range 12, and 6 in none. The 19 bounds make 18 ranges, 0 to 17.
  for (int k = 0; k + 1 < static_cast<int>(std::size(kBounds)); ++k)
    if (w >= static_cast<float>(kBounds[k]) && w < static_cast<float>(kBounds[k + 1])) return k;
  return std::nullopt;
}

int ShapePosition(int16_t shape_type) { return shape_type <= 1 ? 0 : shape_type == 2 ? 1 : 2; }

int CutEntryShown(int16_t worst_score) {
  if (worst_score == 1) return 0;
  // Integer division pairs the scores: 6 and 7 give 1, 8 and 9 give 2, 12 and 13 give 4. The next
  // line clamps the rest, so 3 shows entry 0 and 20 shows entry 4.
  const int entry = worst_score / 2 - 2;
  return entry < 0 ? 0 : entry > 4 ? 4 : entry;
}

std::optional<int> CutEntryStored(int16_t worst_score) {
  if (worst_score == 1) return 0;
  // Same formula as CutEntryShown but without the clamp: scores 2 to 5 and those above 13 show an
  // entry, yet have none to store into.
  if (worst_score >= 6 && worst_score <= 13) return worst_score / 2 - 2;
  return std::nullopt;
}

PriceFigures PriceOf(std::optional<double> list_value, double weight, const std::string& discount,
                     const RecordsState& previous) {
  PriceFigures f;
  const std::optional<double> off = vb::NumberOf(discount);
  // The first failing test supplies the note, so a weight outside the ranges hides a missing price
  // or a bad discount.
  if (!WeightRangePosition(weight)) {
    f.note = "The weight " + vb::Format(weight, "0.000") + " ct lies outside the price list.";
  } else if (!list_value) {
    f.note = "No price in the list for this key.";
  } else if (!off || *off < 0 || *off > 100) {
    f.note = "The discount must be a number from 0 to 100.";
  } else {
    f.priced = true;
  }
  // The list value is filled in even when nothing is priced; the other figures then stay empty or
  // 0.
  if (list_value) f.list_value = vb::CStr(static_cast<float>(*list_value));
  if (!f.priced) return f;
  f.weight = vb::Format(weight, "0.000");
  // The remaining percentage is not divided by 100: a list value of 55 at a discount of 20 gives
  // 55 * 80 = 4400.00.
  f.rate = vb::Format(*list_value * (100 - *off), "0.00");
  // The total is worked out from the rounded rate as shown, so weight times the displayed rate
  // agrees with it: 1.5 * 4400 = 6600.00.
  f.price_rate = vb::Val(f.rate);
  f.price_total = weight * f.price_rate;
  f.total = vb::Format(f.price_total, ".00");
  auto change = [](double now, double before) {
    // A previous figure of 0 means there is nothing to compare with and leaves the text empty,
    // which also avoids dividing by zero. From 6000 to 6600 the change is 10.00%.
    return before != 0 ? vb::Format((now - before) / before, "00.00%") : std::string();
  };
  f.change_price = change(f.price_total, previous.PreviousPriceTotal);
  f.change_weight = change(weight, previous.PreviousPriceWeight);
  f.change_rate = change(f.price_rate, previous.PreviousPriceRate);
  return f;
}

}  // namespace dorva::records
