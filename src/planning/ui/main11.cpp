/*
 * Builds the parameter window in code and links it to the planning state. The constructor creates
 * the controls, places them and connects their events. From then on a display model flows in
 * through Apply, while clicks and keys flow out, mostly as control indexes, to the parameter
 * commands and the services. The two facet boxes are the exception: they write their lengths
 * straight into the shared planning state.
 */
#include "planning/ui/main11.h"

#include "planning/parameter_commands.h"
#include "platform/runtime/palette.h"
#include "platform/runtime/vb_text.h"

namespace dorva {

namespace {

// Row names of Label1 as designed; 16, 18 and 19 have none.
const char* const kRowNames[25] = {"Pos", "Bot", "Top", "Hgt", "Dia",  "Grd", "Rot", "L/D", "Wtil",
                                   "Tht", "Th-A", "Tl", "Cl", "Pav", "Crn", "G16", "",    "G-P",
                                   "",    "",    "G8",  "Tbl", "Pv-A", "QF",  "T-Mx"};

constexpr int kLeftButton = 1;
constexpr int kEnter = 13;

// An unset field leaves that property of the label as it is, so a model need carry only what
// changes. Texts arrive in the ANSI code page and are converted here for the controls.
void ApplyLabel(ui::Label* label, const LabelUpdate& u) {
  if (!label) return;
  if (u.Text) label->SetCaption(vb::AnsiToUtf8(*u.Text));
  if (u.Back) label->SetBackColor(*u.Back);
  if (u.Fore) label->SetForeColor(*u.Fore);
  if (u.ToolTip) label->SetToolTipText(vb::AnsiToUtf8(*u.ToolTip));
  if (u.Visible) label->SetVisible(*u.Visible);
}

}  // namespace

// Both pointers are kept as references: neither may be null, and both objects must outlive the
// window.
Main11::Main11(ui::Forms& forms, const std::string& name, SharedState* state, ParameterWindowServices* services)
    : ui::Form(forms, name), s_(*state), services_(*services) {
  SetCaption("Round");
  SetScaleMode(ui::ScaleMode::kPixels);
  // The order matters: placing and connecting use controls that must exist by then. The boxes also
  // get their first texts before any handler is attached, so "50" and "80" cannot overwrite the
  // stored facet lengths.
  BuildControls();
  LayOut();
  Connect();
}

void Main11::OnLoad() { LoadParameterWindow(s_); }

void Main11::OnUnload(bool& cancel) {
  (void)cancel;
  services_.ParameterWindowUnloaded();
}

void Main11::OnKeyPress(int& key_ascii) { services_.CharKeyCommand(key_ascii); }

void Main11::OnKeyUp(int& key_code, int shift) { services_.HotKeyCommand(key_code, shift); }

void Main11::BuildControls() {
  const vb::Colour white = vb::QBColor(15), blue = vb::QBColor(1), black = vb::QBColor(0);
  // This count must agree with kRowNames and with the loops in Connect and Apply; the same holds
  // for the 28 of Label2 and the 14 of Label3.
  for (int i = 0; i < 25; ++i) {
    ui::Label& l = Label1.Create(*this, i);
    l.SetCaption(kRowNames[i]);
    // Titles the refresh never colours stay white on blue.
    const bool refreshed = (i >= 1 && i <= 10) || i == 13 || i == 21 || i == 22 || i == 24;
    // The three labels without a name keep their default background.
    if (*kRowNames[i] != '\0') l.SetBackColor(refreshed ? white : blue);
    l.SetForeColor(refreshed ? black : white);
  }
  Label1(11).SetVisible(false);
  Label1(12).SetVisible(false);
  for (int i = 0; i < 28; ++i) {
    ui::Label& l = Label2.Create(*this, i);
    // Stands in the label until Apply brings a text.
    l.SetCaption("1.00");
    l.SetBackColor(white);
  }
  Label2(0).SetFont("", Label2(0).FontSize() + 6, true);
  Label2(22).SetVisible(false);
  for (int i = 0; i < 14; ++i) {
    ui::Label& l = Label3.Create(*this, i);
    l.SetCaption("EXCL");
    l.SetBackColor(white);
  }
  Label3(0).SetToolTipText("Overall Cut ");
  Label3(0).SetFont("", Label3(0).FontSize() + 6, true);

  Label4 = new ui::Label(*this, "Label4");
  Label4->SetCaption("Wt");
  Label5 = new ui::Label(*this, "Label5");
  Label5->SetCaption("1.00");
  Label5->SetToolTipText("Estimated Polish Weight in Crts");
  Label5->SetFont("", Label5->FontSize() + 4, true);
  Label6 = new ui::Label(*this, "Label6");
  Label6->SetCaption("Spd");
  Label7 = new ui::Label(*this, "Label7");
  Label7->SetCaption("1");
  const char* const selectors[4] = {" X", " Y ", "Tbl", " T*"};
  for (int i = 0; i < 4; ++i) {
    ui::Label& l = Label9.Create(*this, i);
    l.SetCaption(selectors[i]);
    l.SetAlignment(ui::Alignment::kCenter);
    l.SetBorderStyle(1);
  }
  llb2.Create(*this, 0);
  llb3.Create(*this, 0).SetVisible(false);
  rndlab = new ui::Label(*this, "rndlab");
  rndlab->SetCaption("Round");
  rndlab->SetAlignment(ui::Alignment::kCenter);
  rndlab->SetFont("", rndlab->FontSize(), true);
  Text1 = new ui::TextBox(*this, "Text1");
  Text1->SetText("50");
  Text1->SetToolTipText("Star Facets in % Ratio with upper Facets");
  Text2 = new ui::TextBox(*this, "Text2");
  Text2->SetText("80");
  Text2->SetToolTipText("Lower Facets in % w.r.t. Pavilion Height");
  // Created at index 7 alone; LayOut and Connect address it by that number, so any other index has
  // no control behind it.
  scom2.Create(*this, 7).SetCaption("Out");
}

// Places everything in pixels from top to bottom. y is the running top edge: each block moves it
// on and its last value sets the window height, so a row added in between pushes down all that
// follows.
void Main11::LayOut() {
  constexpr int kRow = 19;
  rndlab->Move(2, 2, 296, 20);
  Label1(0).Move(2, 26, 40, 30);
  Label2(0).Move(44, 26, 150, 30);
  Label3(0).Move(196, 26, 102, 30);

  // Rows 1..8: name, value, grade, size in mm.
  const int grade[9] = {-1, 1, 2, 12, 9, 3, -1, 4, -1};
  int y = 60;
  // grade[i] is the Label3 index beside row i, and -1 means none: row 3 shows Label3(12), rows 6
  // and 8 show no grade. Entry 0 is only there so that i can index directly. Row 8 starts at 60 +
  // 7 * 19 = 193.
  for (int i = 1; i <= 8; ++i, y += kRow) {
    Label1(i).Move(2, y, 40, 17);
    Label2(i).Move(44, y, 150, 17);
    if (grade[i] >= 0) Label3(grade[i]).Move(196, y, 50, 17);
  }
  // The right-hand column beside rows 1, 3 and 5, whose tops are 60, 98 and 136.
  Label2(13).Move(248, 60, 50, 17);
  Label1(14).Move(248, 60 + 2 * kRow, 50, 17);
  Label2(14).Move(248, 60 + 4 * kRow, 50, 17);

  // The three switch pairs with their grades and sizes.
  struct SwitchRow {
    // Except for sizeIsGrade these are control indexes: title and title2 into Label1, value and
    // value2 into Label2, grade into Label3. sizeIsGrade tells which array size belongs to.
    int title, value, title2, value2, grade, size;
    bool sizeIsGrade;
  };
  // The first row ends in Label3(8), the others in Label2(17) and Label2(20). Title and value
  // numbers can differ: titles 13 and 22 go with values 15 and 26.
  const SwitchRow rows[] = {{9, 9, 10, 10, 6, 8, true}, {21, 21, 24, 24, 5, 17, false}, {13, 15, 22, 26, 13, 20, false}};
  for (const SwitchRow& r : rows) {
    Label1(r.title).Move(2, y, 40, 17);
    Label2(r.value).Move(44, y, 50, 17);
    Label1(r.title2).Move(96, y, 40, 17);
    Label2(r.value2).Move(138, y, 56, 17);
    Label3(r.grade).Move(196, y, 50, 17);
    (r.sizeIsGrade ? Label3(r.size) : Label2(r.size)).Move(248, y, 50, 17);
    y += kRow;
  }
  Label1(20).Move(2, y, 40, 17);
  Label1(17).Move(44, y, 40, 17);
  Label1(16).Move(86, y, 20, 17);
  Label1(18).Move(108, y, 20, 17);
  Label1(19).Move(130, y, 20, 17);
  Label2(27).Move(196, y, 50, 17);
  Label2(25).Move(248, y, 50, 17);
  y += kRow;
  Label1(23).Move(2, y, 40, 17);
  Label2(22).Move(44, y, 150, 17);
  y += kRow;
  Label1(11).Move(2, y, 20, 17);
  Label2(11).Move(24, y, 70, 17);
  Label1(12).Move(96, y, 20, 17);
  Label2(12).Move(118, y, 76, 17);
  Label2(23).Move(196, y, 102, 17);
  y += kRow;
  Label1(15).Move(2, y, 120, 17);
  Label2(16).Move(124, y, 100, 17);
  y += kRow;
  Label2(18).Move(2, y, 296, 17);
  y += kRow;
  Label2(19).Move(2, y, 296, 17);
  y += kRow;
  Label3(7).Move(2, y, 70, 17);
  Label3(9).Move(74, y, 70, 17);
  Label3(10).Move(146, y, 74, 17);
  Label3(11).Move(222, y, 76, 17);
  y += kRow + 4;
  Label4->Move(2, y, 40, 26);
  Label5->Move(44, y, 110, 26);
  Label6->Move(160, y, 40, 26);
  Label7->Move(202, y, 96, 26);
  y += 30;
  // Four cells of 70 at a pitch of 74: the last runs from 224 to 294, inside the width of 300.
  for (int i = 0; i < 4; ++i) Label9(i).Move(2 + 74 * i, y, 70, 20);
  y += 24;
  Text1->Move(2, y, 70, 22);
  Text2->Move(76, y, 70, 22);
  scom2(7).Move(150, y, 60, 22);
  y += 26;
  llb2(0).Move(2, y, 120, 17);
  llb3(0).Move(124, y, 120, 17);
  y += kRow + 2;
  // The client size is taken in twips, so the pixel sums are converted.
  SetClientSize(ui::PixelsToTwips(300), ui::PixelsToTwips(y));
}

void Main11::Connect() {
  for (int i = 0; i < 25; ++i) {
    // i is captured by value; a reference would dangle once the loop is over.
    Label1(i).OnClick = [this, i] { SelectParameter(s_, services_, i); };
    Label1(i).OnDblClick = [this, i] { services_.CaptionDoubleClick(i); };
  }
  for (int i = 0; i < 28; ++i) {
    // The left button steps the value up, any other button down. The click handler below is
    // separate and passes the same index to MeasureStoneHeight.
    Label2(i).OnMouseDown = [this, i](int button, int, double, double) {
      StepParameter(s_, services_, i, button == kLeftButton ? +1 : -1);
    };
    Label2(i).OnClick = [this, i] { services_.MeasureStoneHeight(i); };
  }
  // Title and value of the speed share one handler, so pressing either steps it.
  for (ui::Label* l : {Label6, Label7}) {
    l->OnMouseDown = [this](int button, int, double, double) { StepSpeed(services_, button == kLeftButton); };
  }
  for (int i = 0; i < 4; ++i) Label9(i).OnClick = [this, i] { SelectorClicked(i); };
  // Wires one box to one stored length. The handlers copy both pointers, so they stay valid after
  // this function returns, as long as the box and the shared state live.
  const auto facetBox = [this](ui::TextBox* box, double* stored) {
    // Runs on each change, so half-typed text is offered too; AcceptFacetText decides what reaches
    // the stored length.
    box->OnChange = [box, stored] { AcceptFacetText(vb::Utf8ToAnsi(box->Text()), *stored); };
    box->OnKeyPress = [this](int& key_ascii) {
      if (key_ascii == kEnter) services_.ShowMainWindow();
    };
    // Leaving the box shows the stored length again.
    box->OnLostFocus = [box, stored] { box->SetText(FacetText(*stored)); };
  };
  facetBox(Text1, &s_.planning.StarFacets);
  facetBox(Text2, &s_.planning.LowerFacets);
  scom2(7).OnClick = [this] { services_.EntryCommand(7); };
}

// Colours the clicked selector with SelectColour and the other three with LeftCornerBackColour,
// then passes the choice on.
void Main11::SelectorClicked(int i) {
  const MainSettingsValues& set = s_.shell.settings;
  for (int k = 0; k < 4; ++k) {
    const int index = k == i ? set.SelectColour : set.LeftCornerBackColour;
    // An index outside the 16 palette entries leaves that label's colour alone.
    if (index >= 0 && index <= 15) Label9(k).SetBackColor(vb::QBColor(index));
  }
  ChooseSelector(s_, services_, i);
}

// The loops run over the full arrays, but only the fields that are set change anything. Selectors,
// facet boxes and llb2 are not touched here.
void Main11::Apply(const ParameterWindowModel& m) {
  for (int i = 0; i < 25; ++i) ApplyLabel(&Label1(i), m.Label1[i]);
  for (int i = 0; i < 28; ++i) ApplyLabel(&Label2(i), m.Label2[i]);
  for (int i = 0; i < 14; ++i) ApplyLabel(&Label3(i), m.Label3[i]);
  ApplyLabel(Label4, m.Label4);
  ApplyLabel(Label5, m.Label5);
  ApplyLabel(Label6, m.Label6);
  ApplyLabel(Label7, m.Label7);
  ApplyLabel(&llb3(0), m.llb3);
  ApplyLabel(rndlab, m.rndlab);
  // Without a caption in the model the window keeps its present title.
  if (m.Caption) SetCaption(vb::AnsiToUtf8(*m.Caption));
}

}  // namespace dorva
