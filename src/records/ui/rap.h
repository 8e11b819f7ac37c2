#pragma once
// The price window rap ("Dorva Diamond Report"): the plan's shape, cut and
// weight range preselected, colour, clarity and the discount chosen by the
// operator; the list price, the net rate and the total, each against the
// previous pricing. Closing it makes the total the plan's price.
#include <array>
#include <optional>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "records/price/price_list.h"
#include "records/records_services.h"

namespace dorva::records {

class Rap : public ui::Form {
 public:
  Rap(ui::Forms& forms, std::string name, RecordsContext* ctx);

  void OnLoad() override;
  void OnUnload(bool& cancel) override;

  // Fill a list from its title table.
  void ListShape() { FillList(0); }
  void ListColor() { FillList(1); }
  void Listgrade() { FillList(2); }
  void ListCUT() { FillList(3); }
  void Listweigh() { FillList(4); }
  // The key from the lists, then the lookup.
  void Recompute();
  void LookUpPrice();
  void StorePrice();
  void PreselectFromStone();

  std::array<ui::ListBox*, 5> List1{};  // shape, colour, clarity, cut, weight range
  std::array<ui::Label*, 5> ListCaption{};
  ui::TextBox* Text1 = nullptr;  // list price
  ui::TextBox* Text2 = nullptr;  // discount
  ui::Label* LabelL = nullptr;   // the key
  ui::Label* LabelNote = nullptr;
  std::array<ui::Label*, 3> Label2{};  // Current: price, rate, weight
  std::array<ui::Label*, 3> Label3{};  // Previous
  std::array<ui::Label*, 3> Label4{};  // Percentage: price, weight, rate
  int32_t key() const { return key_; }

 private:
  void FillList(int list);
  void Select(int list, int position);
  void ShowFigures(const PriceFigures& f);

  RecordsContext& ctx_;
  std::optional<PriceList> db_;
  int32_t key_ = 0;
  bool filling_ = false;
  bool looked_up_ = false;  // the box holds a price the lookup found
};

}  // namespace dorva::records
