/*
 * Lets the operator choose a report file and a destination and hands the run to the host. Repo1
 * collects the choices; Repo2 and Repo3 are option windows that it opens when "Printer" or "File"
 * is picked. PrintReport finds them by name and reads their fields at the moment of printing,
 * which works because accepting only hides them and so keeps what was typed. If an option window
 * is not found, one copy or kDefaultOutputFile is used.
 */
#include "reports/ui/repo1.h"

#include "platform/runtime/vb_text.h"
#include "reports/report_runs.h"

namespace dorva::reports {

namespace {

constexpr char kDefaultOutputFile[] = "c:\\crw\\OutFile.txt";

ui::Label& CaptionLabel(ui::Form& form, const std::string& name, const std::string& text, int x, int y, int w) {
  auto* l = new ui::Label(form, name);
  l->SetCaption(text);
  // An ampersand in the text is shown as it stands instead of marking an access key.
  l->SetUseMnemonic(false);
  l->Move(x, y, w, 255);
  return *l;
}

ui::TextBox* Field(ui::Form& form, const std::string& name, int x, int y, int w) {
  auto* t = new ui::TextBox(form, name);
  t->Move(x, y, w, 315);
  return t;
}

ui::CommandButton* Button(ui::Form& form, const std::string& name, const std::string& caption, int x, int y, int w) {
  auto* b = new ui::CommandButton(form, name);
  b->SetCaption(caption);
  b->Move(x, y, w, 375);
  return b;
}

}  // namespace

// ---- REPO1 ----

Repo1::Repo1(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx) : ui::Form(forms, name), ctx_(ctx) {
  SetCaption("CHOOSE YOUR REPORT");
  SetClientSize(4680, 3000);
  CaptionLabel(*this, "Label1", "Kapan No.", 240, 240, 1300);
  txtkap = Field(*this, "txtkap", 1680, 200, 2640);
  CaptionLabel(*this, "Label2", "Lot_no", 240, 600, 1300);
  txtlot = Field(*this, "txtlot", 1680, 560, 2640);
  CaptionLabel(*this, "Label3", "From Sr No.", 240, 960, 1300);
  txtser = Field(*this, "txtser", 1680, 920, 960);
  CaptionLabel(*this, "Label4", "To Sr No.", 2700, 960, 840);
  txtser2 = Field(*this, "txtser2", 3560, 920, 760);
  CaptionLabel(*this, "Label5", "Destination", 240, 1440, 1300);
  OutputList = new ui::ComboBox(*this, "OutputList");
  OutputList->Move(1680, 1400, 2640, 315);
  OutputList->OnClick = [this] { DestinationChosen(); };
  Command1 = Button(*this, "Command1", "Select Report", 240, 2160, 1935);
  Command1->OnClick = [this] { SelectReport(); };
  Print_Report = Button(*this, "Print_Report", "Print Report", 2400, 2160, 1935);
  Print_Report->OnClick = [this] { PrintReport(); };
}

void Repo1::OnLoad() {
  for (const char* item : {"Window", "Printer", "File"}) OutputList->AddItem(item);
  OutputList->SetText("Window");
  const SharedState& s = ctx_->s;
  // Filled once and never read again, as the chooser always had them.
  txtkap->SetText(vb::AnsiToUtf8(s.records.Kapan));
  txtlot->SetText(vb::AnsiToUtf8(s.records.Packet));
  txtser->SetText(std::to_string(s.records.Serial));
  txtser2->SetText(std::to_string(s.records.Serial));
  // The file dialog opens as part of loading. If it is cancelled, report_file_ stays empty until a
  // file is chosen with Command1.
  SelectReport();
}

void Repo1::SelectReport() {
  FileRequest request;
  request.title = "Select Report";
  request.filter = "Report Files(*.rpt)|*.rpt|All Files (*.*)|*.*";
  if (ctx_->paths) request.initial_folder = ctx_->paths->station().string();
  // A cancel keeps the last choice.
  if (std::optional<std::string> chosen = ctx_->op.ChooseFile(request)) report_file_ = *chosen;
}

// The texts must match the items OnLoad adds, letter for letter. "Window" has no options, so
// nothing opens for it.
void Repo1::DestinationChosen() {
  const std::string item = OutputList->Text();
  if (item == "Printer") forms().Show("REPO2");
  if (item == "File") forms().Show("REPO3");
}

// All options are checked before the host is called: a refused number of copies or file name is
// told to the operator and nothing is run. Without a path layer the method returns silently.
void Repo1::PrintReport() {
  ReportWindowContext& c = *ctx_;
  if (!c.paths) return;
  ReportsContext rc{c.s, *c.paths, c.op, c.host};
  ReportFileRun run = ReportRunOver(rc, PathLayer::FromDialog(report_file_), DestinationOfText(OutputList->Text()));
  if (run.destination == kToPrinter) {
    auto* options = dynamic_cast<Repo2*>(forms().Find("REPO2"));
    // The number is read from the text field now, so an edit counts even if the operator never
    // pressed Accept.
    const Result<int> copies = CopiesOfText(options ? options->Num_Copies->Text() : "1");
    if (!copies) {
      c.op.Tell(copies.error().message, "Printer Options", Icon::Exclamation);
      return;
    }
    run.copies = *copies;
  }
  if (run.destination == kToFile) {
    auto* options = dynamic_cast<Repo3*>(forms().Find("REPO3"));
    const std::string typed = options ? options->OutputFileName->Text() : kDefaultOutputFile;
    // The typed text goes through the path layer, and the path that comes back, not the text
    // itself, goes into the run.
    Result<std::filesystem::path> output = c.paths->Untrusted(typed);
    if (!output) {
      c.op.Tell("\"" + typed + "\": " + output.error().message, "Print To File Settings", Icon::Exclamation);
      return;
    }
    run.output = *output;
  }
  // A returned text means the run failed; an empty optional means there is nothing to tell.
  if (std::optional<std::string> error = c.host.RunReportFile(run)) c.op.Tell(*error);
}

// ---- REPO2 ----

Repo2::Repo2(ui::Forms& forms, const std::string& name, ReportWindowContext*) : ui::Form(forms, name) {
  SetCaption("Printer Options");
  SetClientSize(4680, 1800);
  CaptionLabel(*this, "Label1", "Please enter the number of copies you wish to print :", 240, 240, 4200);
  Num_Copies = Field(*this, "Num_Copies", 240, 600, 1200);
  Num_Copies->SetText("1");
  Accept = Button(*this, "Command1", "Accept Number of Copies", 240, 1200, 2040);
  // Accept checks nothing; a bad number is first noticed when PrintReport reads it.
  Accept->OnClick = [this] { Hide(); };
  Reset = Button(*this, "Command2", "Reset Number of Copies", 2400, 1200, 2040);
  // Puts back the same "1" that the constructor set and leaves the window open.
  Reset->OnClick = [this] {
    Num_Copies->SetFocus();
    Num_Copies->SetText("1");
  };
}

// ---- REPO3 ----

Repo3::Repo3(ui::Forms& forms, const std::string& name, ReportWindowContext*) : ui::Form(forms, name) {
  SetCaption("Print To File Settings");
  SetClientSize(4680, 2400);
  CaptionLabel(*this, "Label1", "Select the output type :", 240, 240, 4200);
  OutputFileType = new ui::ComboBox(*this, "OutputFileType", -1, 2);
  OutputFileType->Move(240, 540, 4200, 315);
  for (const char* item : {"Comma Separated", "Tab Separated", "Record Format", "Text Format", "DIF Format",
                           "Tab Separated Text"})
    OutputFileType->AddItem(item);
  OutputFileType->SetListIndex(0);
  CaptionLabel(*this, "Label2", "Enter output file name  ( including path ) :", 240, 1020, 4200);
  OutputFileName = Field(*this, "OutputFileName", 240, 1320, 4200);
  OutputFileName->SetText(kDefaultOutputFile);
  Accept = Button(*this, "Command1", "Accept Settings", 240, 1860, 2040);
  // Only type_code waits for Accept. The file name is read straight from its field by PrintReport,
  // whether or not it was accepted.
  Accept->OnClick = [this] {
    type_code = OutputTypeCode(OutputFileType->Text());
    Hide();
  };
  Modify = Button(*this, "Command2", "Modify Settings", 2400, 1860, 2040);
  // Changes no setting; it only takes the operator back to the type list.
  Modify->OnClick = [this] { OutputFileType->SetFocus(); };
}

}  // namespace dorva::reports
