#pragma once
// The price list "rap.mdb" beside the program (an SQLite file here): the
// title tables shape, color, grade, cut and wts (a row's position in table
// order is its code) and the table rap1 of list prices per carat by key.
// Lookups open the file read-only; a price is written back only when it
// changed, so a pricing session leaves the file's bytes alone.
//
// The pricing arithmetic is plain functions over the selections, so the
// window only shows what they answer.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "platform/runtime/result.h"

namespace dorva::records {

inline constexpr char kPriceListFile[] = "rap.mdb";
inline constexpr char kNoTitles[] = "No titles for this publisher.";

// The five title tables, in the order of the window's lists List1(0..4).
inline constexpr std::array<const char*, 5> kPriceTitleTables{"shape", "color", "grade", "cut", "wts"};

class PriceList {
 public:
  // Opens the file read-only and checks that every table is there. The
  // message names the file and the table at fault.
  static Result<PriceList> Open(const std::filesystem::path& file);

  // The first column of a title table in table order; an empty table gives
  // the single entry kNoTitles.
  Result<std::vector<std::string>> Titles(const std::string& table) const;
  // The list price of a key; nothing when the key has no row.
  Result<std::optional<double>> LookUp(int32_t key) const;
  // Writes value (single precision) to the key's row when it differs from
  // what the row holds; a key without a row is left alone.
  Status StorePrice(int32_t key, double value) const;

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

// The key of a selection (positions from 0).
int32_t PriceKey(int shape, int colour, int clarity, int weight_range);
// The weight range of a weight in carats; nothing outside the table.
std::optional<int> WeightRangePosition(double carats);
// The shape list's position for a ShapeType.
int ShapePosition(int16_t shape_type);
// The cut position and discount entry the window shows for a score (0..4).
int CutEntryShown(int16_t worst_score);
// The discount entry a closing window stores the box into; nothing for
// scores that have none.
std::optional<int> CutEntryStored(int16_t worst_score);

// What the window shows for one pricing.
struct PriceFigures {
  bool priced = false;
  std::string note;        // why nothing is priced
  std::string list_value;  // Text1
  std::string weight;      // Label2(2)
  std::string rate;        // Label2(1)
  std::string total;       // Label2(0)
  std::string change_price, change_weight, change_rate;  // Label4(0), (1), (2)
  double price_total = 0;  // PriceTotal
  double price_rate = 0;   // PriceRate
};

// The figures for a list value (nothing: the key has no row), the plan's
// weight and the discount box's text, against the previous pricing.
PriceFigures PriceOf(std::optional<double> list_value, double weight, const std::string& discount,
                     const RecordsState& previous);

}  // namespace dorva::records
