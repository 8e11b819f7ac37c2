#pragma once
// The picture print windows, both "Image Print": imagform puts the top-view
// picture "u2.bmp", the side-view picture "u1.bmp" and fifteen values of
// the plan on a white page; imagfor1 the one whole picture. The operator
// magnifies and drags the pictures, saves them as JPEG under the stone's
// name, loads them back and prints the page; each close keeps the layout
// of the view then shown.
#include <array>

#include "platform/ui/image_control.h"
#include "reports/image_print.h"
#include "reports/ui/report_window.h"

namespace dorva::reports {

class ImagePrint : public ReportWindow {
 public:
  // one_picture: imagfor1.
  ImagePrint(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx, bool one_picture);
  void OnLoad() override;
  void OnUnload(bool& cancel) override;
  void OnResize() override;

  ui::CommandButton* Command1 = nullptr;
  ui::ScrollBar* HScroll1 = nullptr;
  ui::ControlArray<ui::TextBox> labl{"labl"};
  ui::ImageControl* Image0 = nullptr;
  ui::ImageControl* Image1 = nullptr;  // imagform only
  ui::ControlArray<ui::TextBox> label1{"label1"};

  double Magnification(int i) const { return magnification_[static_cast<std::size_t>(i)]; }
  int SelectedPicture() const { return selected_; }
  ui::ImageControl& Picture(int i) const { return i == 0 || one_picture_ ? *Image0 : *Image1; }

  // The window's commands, as their menu items and the button run them.
  void PrintPage();
  void SavePictures();
  void LoadPictures();
  // No command calls it: the next font of the list (back to the first after
  // the last) at 7 points for the window, the printer and label1(0..10).
  void NextPrinterFont();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Layout();
  void ShowMagnification();
  void SelectNext();
  void ToggleLabels();
  void ToggleMagnify();
  void ToggleAutoMagnify();
  void Press(int button, double x, double y);
  void Drag(double x, double y);
  std::filesystem::path LayoutFile(int side_view) const;
  std::filesystem::path InCurrentFolder(const std::string& name) const;
  void KeepOnScreen();
  void BringToFront(int picture);

  bool one_picture_;
  std::array<double, 2> magnification_{1, 1};
  int selected_ = 0;
  bool dragging_ = false;
  double grab_x_ = 0, grab_y_ = 0;
  ImagePrintLayout read_{};
  int32_t auto_off_ = 0;
  bool in_layout_ = false;
  ui::Menu* sel_ = nullptr;
  ui::Menu* labs_ = nullptr;
  ui::Menu* scrl_ = nullptr;
  ui::Menu* automag_ = nullptr;
  int font_number_ = 0;
};

}  // namespace dorva::reports
