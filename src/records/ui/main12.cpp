#include "records/ui/main12.h"

#include "platform/runtime/vb_text.h"
#include "records/entry_commands.h"

namespace dorva::records {

namespace {

struct FieldDesign {
  int index;
  const char* label;
  const char* tip;
};

// Top to bottom as the window shows them; Text1(6) sits in the record row.
constexpr FieldDesign kFieldDesigns[] = {
    {7, " FilNam", "name of the File in which Data are going. Ext .dpf"},
    {0, " Kpn/Lot", "Kapan / Lot_no 8-Characters"},
    {1, " Packet", "Packet No. 8 Characters"},
    {2, " Ser", "Serial Number - Can be auto-Generated"},
    {3, " Wt", "Rough Weigh in Carats"},
    {4, " Exp%", "Your Expected Recovery or Yeild "},
    {5, " Purity", "Clarity Grade of the Piece"},
    {8, " Color", "Color of the Rough Piece"},
};

struct ButtonDesign {
  const char* caption;
  const char* tip;
  int left, top, width;
};

// scom2(0..8); "Out" lies beyond the right edge of the window.
constexpr ButtonDesign kButtons[9] = {
    {"&SAVE", "Click to Save the Record ", 60, 3570, 1200},
    {"PRN&1", "Click to Print Your Desired Report number 1 ( see Colors in Settings)", 60, 3990, 1200},
    {"PRN&2", "second report for Print  ( see Colors in Settings)", 1320, 3990, 1200},
    {"&LOAD", "Enter the desired Kapan,lot_no,ser_no or leave it blank to search ", 1320, 3570, 1200},
    {"<", "Previous Record", 1860, 3180, 420},
    {">", "Next Record", 2340, 3180, 420},
    {"E&xit", "Just Click to Finish the entry", 2580, 3570, 1200},
    {"Out", "", 4600, 60, 700},
    {"&Go", "Enter the record number & then press Go", 2820, 3180, 960},
};

constexpr const char* kSaveOptions[5] = {"Save", "Save on Oracle", "Save    &&   Print", "Save on Oracle && Print",
                                         "Exit"};

constexpr int kClientWidth = 4320;
constexpr int kClientHeight = 4800;
constexpr int kRowHeight = 315;

}  // namespace

Main12::Main12(ui::Forms& forms, std::string name, const RecordsContext* base) : Form(forms, std::move(name)) {
  ctx_ = std::make_unique<RecordsContext>(RecordsContext{base->s, base->paths, base->op, base->services, *this,
                                                         base->launcher, base->clock, base->now, base->hooks,
                                                         base->lock_wait});
  SetCaption("Entry Window");
  SetClientSize(kClientWidth, kClientHeight);
  SetKeyPreview(true);
  BuildFields();
  BuildButtons();
}

void Main12::BuildFields() {
  const auto& start = EntryStartTexts();
  int top = 60;
  for (const FieldDesign& f : kFieldDesigns) {
    ui::Label& label = llb.Create(*this, f.index);
    label.SetCaption(f.label);
    label.Move(60, top, 900, kRowHeight);
    label.OnClick = [this, i = f.index] { BeginEntryEdit(i); };
    ui::TextBox& box = Text1.Create(*this, f.index);
    box.SetText(vb::AnsiToUtf8(start[static_cast<std::size_t>(f.index)]));
    box.SetToolTipText(f.tip);
    box.Move(1000, top, 1800, kRowHeight);
    box.SetEnterMovesOn(true);
    box.OnKeyPress = [this, i = f.index](int& key) { FieldKeyPress(i, key); };
    top += 345;
  }
  Text1(7).SetEnabled(false);  // until editing allows it

  ui::Label& percent = llb1.Create(*this, 0);
  percent.SetCaption("  % ");
  percent.Move(60, top, 900, kRowHeight);
  ui::Label& recovery = llb1.Create(*this, 2);
  recovery.SetToolTipText("Total yeild or Recovery calulated in % ");
  recovery.SetBorderStyle(1);
  recovery.Move(1000, top, 1800, kRowHeight);

  ui::TextBox& record = Text1.Create(*this, 6);
  record.SetText(start[6]);
  record.SetToolTipText("Record Number - Enter the Number & press Go");
  record.Move(60, 3180, 780, kRowHeight);
  record.SetEnterMovesOn(true);
  record.OnKeyPress = [this](int& key) { FieldKeyPress(6, key); };
  ui::Label& count = llb1.Create(*this, 1);
  count.SetCaption("of ");
  count.SetToolTipText("Total number of records in a file");
  count.Move(900, 3180 + 30, 900, kRowHeight);

  ui::Label& mode = label13.Create(*this, 3);
  mode.SetCaption("PLANNING MODE");
  mode.SetAlignment(ui::Alignment::kCenter);
  mode.SetBorderStyle(1);
  mode.Move(60, 4440, kClientWidth - 120, 285);
  mode.OnClick = [this] {
    ctx_->services.HotKeyCommand('P', 2);
    ctx_->services.ShowMainWindow();
  };
}

void Main12::BuildButtons() {
  for (int n = 0; n < 9; ++n) {
    const ButtonDesign& b = kButtons[n];
    ui::CommandButton& button = scom2.Create(*this, n);
    button.SetCaption(b.caption);
    if (*b.tip) button.SetToolTipText(b.tip);
    const bool record_row = n == 4 || n == 5 || n == 8;
    button.Move(b.left, b.top, b.width, record_row ? kRowHeight : 375);
    button.OnClick = [this, n] { EntryCommand(*ctx_, n); };
  }
  for (int n = 0; n < 5; ++n) {
    ui::CommandButton& option = Scom.Create(*this, n);
    option.SetCaption(kSaveOptions[n]);
    option.Move(2900, 60 + 420 * n, 1360, 375);
    option.SetVisible(false);
    option.OnClick = [this, n] { SaveOptionCommand(*ctx_, n); };
  }
  const char* selectors[4] = {" X", " Y ", "Tbl", " T*"};
  for (int i = 0; i < 4; ++i) {
    ui::Label& l = Label9.Create(*this, i);
    l.SetCaption(selectors[i]);
    l.Move(4600 + 360 * i, 600, 330, 255);
    l.OnClick = [this, i] { label9_(i); };
  }
  Label8 = new ui::Label(*this, "Label8");
  Label8->Move(4600, 960, 600, 255);
}

std::string Main12::Text(int index) const {
  ui::TextBox* box = Text1.Find(index);
  return box ? vb::Utf8ToAnsi(box->Text()) : std::string();
}

void Main12::SetText(int index, const std::string& ansi) {
  if (ui::TextBox* box = Text1.Find(index)) box->SetText(vb::AnsiToUtf8(ansi));
}

void Main12::SetRecordCountCaption(const std::string& caption) { llb1(1).SetCaption(vb::AnsiToUtf8(caption)); }

void Main12::ShowSaveOptions(bool shown) {
  for (int n = 0; n < 5; ++n) Scom(n).SetVisible(shown);
  if (shown) Scom(0).SetFocus();
}

void Main12::BeginEntryEdit(int /*index*/) {
  SharedState& s = ctx_->s;
  const MainSettingsValues& set = s.shell.settings;
  s.shell.EntryEditing = true;
  const int last = set.NoFileNameEntry == 0 ? 7 : 6;
  for (int i = 0; i <= last; ++i) {
    Text1(i).SetSelStart(0);
    Text1(i).SetSelLength(8);
  }
  Text1(8).SetSelStart(0);
  Text1(8).SetSelLength(8);
  scom2(0).SetEnabled(true);
  scom2(8).SetEnabled(true);
  if (set.LotEntryRequired == 1) Text1(2).SetEnabled(false);
  Text1(7).SetEnabled(set.NoFileNameEntry == 0);
  if (Text1(7).Enabled()) {
    Text1(7).SetFocus();
  } else {
    Text1(0).SetFocus();
  }
}

void Main12::label9_(int index) { SelectAxis(*ctx_, index); }

void Main12::FieldKeyPress(int /*index*/, int& key_ascii) {
  const MainSettingsValues& set = ctx_->s.shell.settings;
  if (set.LotEntryRequired == 1 && vb::Trim(Text(0)).empty()) {
    if (Text1(7).Enabled()) {
      Text1(7).SetFocus();
      if (key_ascii == 13) key_ascii = 0;  // the focus has moved already
    }
  }
}

void Main12::OnKeyDown(int& key_code, int /*shift*/) {
  // Esc while a search lets events run ends the search as not found.
  if (key_code == 27) ctx_->s.records.FindStopRequest = true;
}

void Main12::OnKeyPress(int& key_ascii) { ctx_->services.CharKeyCommand(key_ascii); }

void Main12::OnKeyUp(int& key_code, int shift) { ctx_->services.HotKeyCommand(key_code, shift); }

void Main12::OnUnload(bool& /*cancel*/) { ctx_->services.EntryWindowUnloaded(); }

}  // namespace dorva::records
