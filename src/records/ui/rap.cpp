#include "records/ui/rap.h"

#include "platform/runtime/vb_number.h"
#include "platform/runtime/vb_text.h"
#include "platform/ui/forms.h"
#include "platform/ui/menu.h"

namespace dorva::records {

namespace {

constexpr char kTitle[] = "Price List";
constexpr std::array<const char*, 5> kListCaptions{"SHAPE", "COLOR", "CLARITY", "CUT", "CARAT"};

}  // namespace

Rap::Rap(ui::Forms& forms, std::string name, RecordsContext* ctx) : Form(forms, std::move(name)), ctx_(*ctx) {
  SetCaption("Dorva Diamond Report");
  SetClientSize(9000, 5400);
  for (int i = 0; i < 5; ++i) {
    const int left = 120 + i * 1760;
    ListCaption[static_cast<std::size_t>(i)] = new ui::Label(*this, "Label1", i);
    ListCaption[static_cast<std::size_t>(i)]->SetCaption(kListCaptions[static_cast<std::size_t>(i)]);
    ListCaption[static_cast<std::size_t>(i)]->Move(left, 120, 1640, 285);
    ui::ListBox* list = new ui::ListBox(*this, "List1", i);
    list->Move(left, 420, 1640, 2100);
    list->OnClick = [this] {
      if (!filling_) Recompute();
    };
    List1[static_cast<std::size_t>(i)] = list;
  }
  auto label = [this](const std::string& name, int index, const std::string& caption, int left, int top, int width) {
    ui::Label* l = new ui::Label(*this, name, index);
    l->SetCaption(caption);
    l->Move(left, top, width, 285);
    return l;
  };
  label("Label5", 0, "Pr.Dscnt", 120, 2700, 1000);
  Text2 = new ui::TextBox(*this, "Text2");
  Text2->Move(1200, 2660, 900, 330);
  Text2->SetText("0");
  label("Label5", 1, "List price", 2400, 2700, 1000);
  Text1 = new ui::TextBox(*this, "Text1");
  Text1->Move(3480, 2660, 1200, 330);
  Text1->SetText("1");
  Text1->SetEnabled(false);
  Text1->OnChange = [this] { StorePrice(); };
  Text1->OnGotFocus = [this] { StorePrice(); };
  LabelL = label("LabelL", -1, "", 5000, 2700, 1800);
  const char* rows[3] = {"Price($)", "$/Crt", "Weight"};  // index 0, 1, 2 of the value labels
  label("Label6", 0, "Previous", 2400, 3150, 1800);
  label("Label6", 1, "Current", 4300, 3150, 1800);
  label("Label6", 2, "Percentage", 6200, 3150, 1800);
  for (int i = 0; i < 3; ++i) {
    const int top = 3500 + (2 - i) * 380;  // Weight first, Price last
    label("Label7", i, rows[i], 120, top, 2100);
    Label3[static_cast<std::size_t>(i)] = label("Label3", i, "", 2400, top, 1800);
    Label2[static_cast<std::size_t>(i)] = label("Label2", i, "", 4300, top, 1800);
  }
  // Percentage: (0) price, (1) weight, (2) rate, on the rows of their values.
  const int pct_top[3] = {3500 + 2 * 380, 3500, 3500 + 380};
  for (int i = 0; i < 3; ++i) Label4[static_cast<std::size_t>(i)] = label("Label4", i, "", 6200, pct_top[i], 1800);
  LabelNote = label("LabelNote", -1, "", 120, 4850, 8700);
  AddMenu("prnt", "&Print").OnClick = [this] { PrintForm(); };
  AddMenu("exi", "E&xit").OnClick = [this] { this->forms().Unload(Name()); };
}

void Rap::FillList(int list) {
  ui::ListBox* box = List1[static_cast<std::size_t>(list)];
  const bool kept = filling_;
  filling_ = true;
  box->Clear();
  if (db_) {
    Result<std::vector<std::string>> titles = db_->Titles(kPriceTitleTables[static_cast<std::size_t>(list)]);
    if (titles) {
      for (const std::string& t : *titles) box->AddItem(vb::AnsiToUtf8(t));
    } else {
      ctx_.op.Tell(titles.error().message, kTitle, Icon::Exclamation);
    }
  }
  filling_ = kept;
}

void Rap::Select(int list, int position) {
  ui::ListBox* box = List1[static_cast<std::size_t>(list)];
  if (position >= 0 && position < box->ListCount()) box->SetListIndex(position);
}

void Rap::OnLoad() {
  SharedState& s = ctx_.s;
  ctx_.services.GradeCut();
  const std::filesystem::path file = ctx_.paths.Find(kPriceListFile).value_or(ctx_.paths.current_folder() / kPriceListFile);
  Result<PriceList> opened = PriceList::Open(file);
  if (opened) {
    db_ = *opened;
  } else {
    ctx_.op.Tell(opened.error().message, kTitle, Icon::Exclamation);
    LabelNote->SetCaption(opened.error().message);
  }
  filling_ = true;
  Listgrade();
  ListCUT();
  Listweigh();
  ListColor();
  ListShape();
  filling_ = false;
  RecordsState& r = s.records;
  Select(1, r.LastColourIndex);
  Select(2, r.LastClarityIndex);
  Label3[0]->SetCaption(vb::Format(r.PreviousPriceTotal, "0.00"));
  Label3[1]->SetCaption(vb::Format(r.PreviousPriceRate, "0.00"));
  Label3[2]->SetCaption(vb::Format(r.PreviousPriceWeight, "0.000"));
  const int slot = s.CurrentPlan >= 0 && s.CurrentPlan < 4 ? s.CurrentPlan : 0;
  Select(0, ShapePosition(s.plan.ShapeType[static_cast<std::size_t>(slot)]));
  const int16_t score = s.planning.GradeResult.WorstScore;
  const int entry = CutEntryShown(score);
  Select(3, entry);
  filling_ = true;
  Text2->SetText(vb::CStr(r.CutDiscounts[static_cast<std::size_t>(entry)]));
  filling_ = false;
  PreselectFromStone();
  for (int i : {0, 3, 4}) List1[static_cast<std::size_t>(i)]->SetEnabled(false);
  Recompute();
}

void Rap::PreselectFromStone() {
  const SharedState& s = ctx_.s;
  const int slot = s.CurrentPlan >= 0 && s.CurrentPlan < 4 ? s.CurrentPlan : 0;
  Select(4, 0);
  Select(4, WeightRangePosition(s.plan.Weight[static_cast<std::size_t>(slot)]).value_or(0));
}

void Rap::Recompute() {
  auto pos = [this](int list) { return std::max(0, List1[static_cast<std::size_t>(list)]->ListIndex()); };
  key_ = PriceKey(pos(0), pos(1), pos(2), pos(4));
  LabelL->SetCaption(vb::CStr(key_));
  LookUpPrice();
}

void Rap::ShowFigures(const PriceFigures& f) {
  Label2[2]->SetCaption(f.weight);
  Label2[1]->SetCaption(f.rate);
  Label2[0]->SetCaption(f.total);
  Label4[0]->SetCaption(f.change_price);
  Label4[1]->SetCaption(f.change_weight);
  Label4[2]->SetCaption(f.change_rate);
  LabelNote->SetCaption(f.note);
  ctx_.s.records.PriceTotal = f.price_total;
  ctx_.s.records.PriceRate = f.price_rate;
}

void Rap::LookUpPrice() {
  SharedState& s = ctx_.s;
  std::optional<double> value;
  if (db_) {
    Result<std::optional<double>> found = db_->LookUp(key_);
    if (!found) {
      ctx_.op.Tell(found.error().message, kTitle, Icon::Exclamation);
    } else {
      value = *found;
    }
  }
  const int slot = s.CurrentPlan >= 0 && s.CurrentPlan < 4 ? s.CurrentPlan : 0;
  const PriceFigures f = PriceOf(value, s.plan.Weight[static_cast<std::size_t>(slot)], Text2->Text(), s.records);
  looked_up_ = false;
  if (value) {
    Text1->SetText(f.list_value);  // stores it back: unchanged, so nothing is written
    looked_up_ = true;
  } else {
    Text1->SetText("");
  }
  ShowFigures(f);
  if (!db_) LabelNote->SetCaption("No price list.");
}

void Rap::StorePrice() {
  if (!db_ || !looked_up_) return;
  const std::optional<double> v = vb::NumberOf(Text1->Text());
  if (Status s = db_->StorePrice(key_, v.value_or(0)); !s) ctx_.op.Tell(s.error().message, kTitle, Icon::Exclamation);
}

void Rap::OnUnload(bool&) {
  SharedState& s = ctx_.s;
  RecordsState& r = s.records;
  const int slot = s.CurrentPlan >= 0 && s.CurrentPlan < 4 ? s.CurrentPlan : 0;
  r.PlanPrice[static_cast<std::size_t>(slot)] = r.PriceTotal;
  r.PreviousPriceTotal = r.PriceTotal;
  r.PreviousPriceRate = vb::NumberOf(Label2[1]->Caption()).value_or(0);
  r.PreviousPriceWeight = vb::NumberOf(Label2[2]->Caption()).value_or(0);
  r.LastColourIndex = static_cast<int16_t>(std::max(0, List1[1]->ListIndex()));
  r.LastClarityIndex = static_cast<int16_t>(std::max(0, List1[2]->ListIndex()));
  const std::optional<int> entry = CutEntryStored(s.planning.GradeResult.WorstScore);
  const std::optional<double> discount = vb::NumberOf(Text2->Text());
  // Only a discount the window can price with is kept.
  if (entry && discount && *discount >= 0 && *discount <= 100) r.CutDiscounts[static_cast<std::size_t>(*entry)] = *discount;
}

}  // namespace dorva::records
