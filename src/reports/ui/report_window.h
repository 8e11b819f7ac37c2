#pragma once
// What the report windows share: a white window of a designed client size
// in twips, labels placed in twips with the legacy fonts (their Liberation
// twins), texts set from ANSI, and printing of the client area through the
// room's printer.
#include <QFont>
#include <string>

#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/forms.h"
#include "platform/ui/menu.h"
#include "reports/ui/report_windows.h"

namespace dorva::reports {

inline constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kBlue = 0xFF0000, kRed = 0x0000FF;
inline constexpr uint32_t kGreen = 0x00FF00, kMidGreen = 0x00C000, kDarkRed = 0x0000C0;

// A label's font: the legacy name, its size in points, bold, italic.
struct LabelFont {
  const char* name = "MS Sans Serif";
  double size = 8.25;
  bool bold = false;
  bool italic = false;
};

class ReportWindow : public ui::Form {
 public:
  ReportWindow(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx, const std::string& caption,
               int client_width, int client_height);

  ReportWindowContext& ctx() const { return *ctx_; }

 protected:
  // A label of an array at (x, y) twips, w x h, with its fore colour and font.
  ui::Label& Place(ui::ControlArray<ui::Label>& array, int index, int x, int y, int w, int h,
                   uint32_t fore = kBlack, LabelFont font = {});
  ui::Label& Place(ui::Label*& single, const std::string& name, int x, int y, int w, int h, uint32_t fore = kBlack,
                   LabelFont font = {});
  // Sets an ANSI text (the stone's texts come from the ANSI Entry fields).
  static void SetText(ui::Label& label, const std::string& ansi);
  static void SetFont(ui::Label& label, const LabelFont& font);
  // "&Print" prints the client area; "E&xit" unloads the window (after the
  // exit step given).
  ui::Menu& AddPrintMenu(const std::string& name = "prt");
  ui::Menu& AddExitMenu(std::function<void()> before = {});
  bool PrintClient();
  // The end of a window's building: the designed client size again (the
  // menu bar came after it), lines and shapes over the labels (the labels'
  // white backs would hide them).
  void FinishLayout();

 private:
  ReportWindowContext* ctx_;
  int client_width_, client_height_;
};

}  // namespace dorva::reports
