/*
 * Shows one or two stone pictures, with a block of text fields in the two-picture form, on a page
 * that can be dragged, magnified, saved, reloaded and printed. OnLoad reads a stored layout, lets
 * LoadImagePrint turn it into places, and moves the window and controls there; OnUnload writes the
 * present places back. Resizing and magnifying end in Layout, which gathers the controls' places,
 * calls ResizeImagePrint and applies the answer. in_layout_ keeps Layout from running inside
 * itself or on half-placed pictures. Mouse input comes from Image0's handlers and from the event
 * filter on the client area, and both lead to Press and Drag.
 */
#include "reports/ui/imagform.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <cmath>

#include "platform/image/dib_section.h"
#include "platform/image/jpeg_file.h"
#include "platform/image/picture_file.h"
#include "platform/ui/desktop_grab.h"
#include "platform/ui/legacy_fonts.h"
#include "platform/ui/twips.h"
#include "platform/runtime/vb_text.h"
#include "reports/report_text.h"

namespace dorva::reports {

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kDarkPurple = 0x400040;
constexpr char kSaveFailed[] = "Failed to save the picture to the file: '";

// Halves go to the even neighbour under the default rounding mode, so 2.5 gives 2 and 3.5 gives 4.
// The cast checks nothing, so the value must fit an int32_t.
int32_t Whole(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

}  // namespace

// With one_picture set, Image1 stays null and label1 stays empty, so code that touches either has
// to test for that first.
ImagePrint::ImagePrint(ui::Forms& forms, const std::string& name, ReportWindowContext* ctx, bool one_picture)
    : ReportWindow(forms, name, ctx, "Image Print", 3495, 4080), one_picture_(one_picture) {
  SetMaxButton(false);
  SetMinButton(false);
  QFont base(QString::fromStdString(ui::LegacyFontTwin("MS Sans Serif")));
  base.setPointSizeF(8.25);
  base.setBold(true);
  setFont(base);
  Image0 = new ui::ImageControl(*this, "Image0");
  // Only button 1 takes hold here. Press keeps the point within the picture, the move handler adds
  // Left and Top to get window coordinates, and Drag subtracts the one from the other. With Image0
  // selected and standing at 500, taken at 40 and moved to 60 within itself, the new left edge is
  // 500 + 60 - 40 = 520.
  Image0->OnMouseDown = [this](int button, int, double x, double y) { if (button == 1) Press(1, x, y); };
  Image0->OnMouseMove = [this](int, int, double x, double y) {
    // A picture that follows the mouse keeps the point it was taken by.
    if (dragging_) Drag(Image0->Left() + x, Image0->Top() + y);
  };
  Image0->OnMouseUp = [this](int, int, double, double) { dragging_ = false; };
  if (!one_picture_) Image1 = new ui::ImageControl(*this, "Image1");
  Command1 = new ui::CommandButton(*this, "Command1");
  Command1->SetCaption("PRINT");
  Command1->Move(0, 0, 855, 285);
  Command1->OnClick = [this] { PrintPage(); };
  HScroll1 = new ui::ScrollBar(*this, "HScroll1");
  HScroll1->Move(960, 0, 1800, 255);
  // Range and value are set before OnChange is attached, because the handler writes to labl(0),
  // which is created further down.
  HScroll1->SetRange(100, 1000);
  HScroll1->SetValue(100);
  // The bar counts hundredths: 250 gives a magnification of 2.5 and the text "X=2.50". Only the
  // selected picture's factor changes.
  HScroll1->OnChange = [this] {
    magnification_[static_cast<std::size_t>(selected_)] = HScroll1->Value() / 100.0;
    labl(0).SetText("X=" + vb::Format(Magnification(selected_), "0.00"));
    Layout();
  };
  ui::TextBox& zoom = labl.Create(*this, 0);
  zoom.Move(2820, 0, 660, 255);
  zoom.SetLocked(true);
  zoom.setFrame(false);
  QFont italic = zoom.font();
  italic.setItalic(true);
  zoom.setFont(italic);
  if (!one_picture_) {
    // Left edges of the four columns, then the right edge of the last. Fields 0 to 11 fill three
    // rows of four, and 12 to 14 share the fourth row from its second column on. Field 5, for
    // instance, falls in row 1, column 1: x 960, y 600, width 2400 - 960 = 1440.
    const int columns[] = {0, 960, 2400, 3360, 4320};
    for (int i = 0; i <= 14; ++i) {
      const int row = i < 12 ? i / 4 : 3, column = i < 12 ? i % 4 : i - 11;
      const int x = columns[column], w = i == 12 ? 2400 : columns[column + 1] - x;
      ui::TextBox& t = label1.Create(*this, i);
      t.Move(x, 360 + 240 * row, w, 240);
      t.SetLocked(true);
      t.setFrame(false);
      t.SetBackColor(kWhite);
      t.SetForeColor(i == 0 ? kDarkPurple : kBlue);
      t.SetText("Text1");
      QFont f(QString::fromStdString(ui::LegacyFontTwin("Arial Narrow")));
      f.setPointSizeF(8.25);
      f.setBold(i == 0);
      f.setItalic(i == 3);
      t.setFont(f);
      t.SetTabStop(false);
    }
  }
  ui::Menu& file = AddMenu("file", "&File");
  // The items kept in members are the ones whose caption or check mark changes later.
  sel_ = &file.AddItem("sel", "&Select-0");
  sel_->OnClick = [this] { SelectNext(); };
  file.AddItem("save", "&Save").OnClick = [this] { SavePictures(); };
  file.AddItem("load", "&Load").OnClick = [this] { LoadPictures(); };
  labs_ = &file.AddItem("labs", "No &labels");
  labs_->OnClick = [this] { ToggleLabels(); };
  scrl_ = &file.AddItem("scrl", "&Magnify");
  scrl_->OnClick = [this] { ToggleMagnify(); };
  automag_ = &file.AddItem("automag", "&Auto-Magnify");
  automag_->SetChecked(true);
  automag_->OnClick = [this] { ToggleAutoMagnify(); };
  file.AddItem("refr", "E&xit").OnClick = [this] { this->forms().Unload(Name()); };
  AddMenu("pro", "&Print").OnClick = [this] { PrintPage(); };
  AddMenu("ext", "E&xit").OnClick = [this] { this->forms().Unload(Name()); };
  FinishLayout();
  // Lets eventFilter see the client area's events before the client area handles them itself.
  client()->installEventFilter(this);
}

// A file that the path layer finds under this name wins; otherwise the name is joined to the
// current folder. The result may therefore name a file that does not exist yet, which is what the
// saving methods need. Without a path layer the bare name comes back.
fs::path ImagePrint::InCurrentFolder(const std::string& name) const {
  const PathLayer* paths = ctx().paths;
  if (!paths) return name;
  if (std::optional<fs::path> found = paths->Find(name)) return *found;
  return paths->current_folder() / name;
}

fs::path ImagePrint::LayoutFile(int side_view) const { return InCurrentFolder(LayoutFileName(one_picture_, side_view)); }

// The order matters: the window gets its size before the pictures are fitted to it, and Layout
// comes last because it reads the places back from the controls.
void ImagePrint::OnLoad() {
  SharedState& s = ctx().s;
  const int view = s.shell.SideView;
  // imagform's marker lies in the program folder, imagfor1's in the current one.
  fs::path marker = InCurrentFolder("image");
  if (!one_picture_ && ctx().paths) {
    // When the program folder has no marker, the path in the station folder is used, whether or
    // not a file is there.
    marker = ctx().paths->Find(PathLayer::AppPath() + "\\image").value_or(ctx().paths->station() / "image");
  }
  read_ = ReadImagePrintLayout(LayoutFile(view), marker);

  // The pictures of the last preparation; a missing one leaves its control empty.
  auto picture = [this](const std::string& name, ui::ImageControl& into) {
    if (!ctx().paths || !ctx().paths->Find(name)) return;
    // A file that is found but cannot be read as a picture is passed over silently too.
    if (Result<raster::Image> image = image::LoadPictureAnyKind(*ctx().paths->Find(name)))
      into.SetPicture(ui::ToQImage(*image));
  };
  if (one_picture_) {
    // The preparation writes the top view's whole picture to "u2.bmp".
    picture(view != 0 ? "u1.bmp" : "u2.bmp", *Image0);
  } else {
    picture("u2.bmp", *Image0);
    picture("u1.bmp", *Image1);
  }

  // One slot index picks the current stone's values out of the plan arrays.
  const std::size_t c = CurrentSlot(s);
  ImagePrintGeometry g;
  g.one_picture = one_picture_;
  g.side_view = view;
  g.capture_width = s.shell.calibration.CaptureWidth;
  g.capture_height = s.shell.calibration.CaptureHeight;
  g.diameter = s.plan.Diameter[c];
  g.aspect_ratio = s.plan.AspectRatio[c];
  const ImagePrintLoad l = LoadImagePrint(read_, g);
  if (!l.out_of_range.empty()) {
    // The complaints are joined by "; ", so two of them read "first; second" after the quoted file
    // name. The load goes on afterwards with the places LoadImagePrint gave.
    std::string told = "\"" + LayoutFileName(one_picture_, view) + "\": ";
    for (std::size_t i = 0; i < l.out_of_range.size(); ++i) told += (i ? "; " : "") + l.out_of_range[i];
    ctx().op.Tell(told + ". The window is placed within range.", "Image Print", Icon::Exclamation);
  }
  magnification_ = l.magnification;
  selected_ = l.selected;
  // The raw record is kept beside the check mark, so a close without a toggle writes record 10
  // back just as it was read.
  auto_off_ = read_[10];
  automag_->SetChecked(l.auto_magnify);
  BringToFront(selected_);
  in_layout_ = true;  // the first layout follows once the pictures have their places
  Move(Whole(l.window.left), Whole(l.window.top), Whole(l.window.width), Whole(l.window.height));
  KeepOnScreen();
  // The inner size is asked for only after the window has been moved, so the pictures are fitted
  // to the window as it now stands.
  const Rect half = HalfInner(l.picture0, ScaleWidth(), ScaleHeight());
  Image0->Move(half.left, half.top, half.width, half.height);
  // Both pictures share one size and differ only in their corners.
  if (Image1) Image1->Move(l.picture1_left, l.picture1_top, half.width, half.height);
  in_layout_ = false;

  if (!one_picture_) {
    const ImagePrintFields f = FillImagePrintFields(s);
    // A field without a value keeps the text the constructor gave it.
    for (int i = 0; i <= 14; ++i)
      if (const auto& text = f.text[static_cast<std::size_t>(i)]) label1(i).SetText(vb::AnsiToUtf8(*text));
    label1(14).SetVisible(f.label14_visible);
  }
  HScroll1->SetValue(l.scroll_value);
  ShowMagnification();
  // The bar and its readout start hidden, which agrees with the "&Magnify" caption that
  // ToggleMagnify goes by.
  HScroll1->SetVisible(false);
  labl(0).SetVisible(false);
  Layout();
}

// The two pictures share one bar and one readout, so both must be set again whenever the selection
// changes.
void ImagePrint::ShowMagnification() {
  HScroll1->SetValue(ScrollValueOf(Magnification(selected_)));
  labl(0).SetText("X=" + vb::Format(Magnification(selected_), "0.00"));
}

// A layout file can put the window anywhere; some of it stays on the screen.
void ImagePrint::KeepOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = frameGeometry();
  constexpr int kSeen = 120;  // pixels of the window that stay in view
  // On an area from 0 to 1919 the largest x is 1919 - 120 = 1799: a window at 2500 comes back to
  // 1799, one at -300 to 0. The std::max keeps the upper bound from falling below the lower one on
  // a very small screen, which std::clamp does not allow.
  const int x = std::clamp(frame.x(), area.left(), std::max(area.left(), area.right() - kSeen));
  const int y = std::clamp(frame.y(), area.top(), std::max(area.top(), area.bottom() - kSeen));
  if (x != frame.x() || y != frame.y()) move(x, y);
}

void ImagePrint::OnResize() { Layout(); }

// Pictures stay beneath the button, the bar and the value fields, as the
// windowless picture controls always did.
void ImagePrint::BringToFront(int picture) {
  // Each raise puts a control on top of the others, so the picture has to go first.
  Picture(picture).raise();
  Command1->raise();
  HScroll1->raise();
  labl(0).raise();
  for (int i = 0; i < label1.Count(); ++i) label1(i).raise();
}

// Starts from where the controls stand now, so a picture that was dragged is resized from its
// dragged place and not from the stored one.
void ImagePrint::Layout() {
  // The test of Image0 covers a resize that comes before the constructor has made it.
  if (in_layout_ || !Image0) return;
  in_layout_ = true;  // the height set below resizes the window once more
  const SharedState& s = ctx().s;
  const std::size_t c = CurrentSlot(s);
  ResizeInput in;
  in.one_picture = one_picture_;
  in.auto_magnify = automag_->Checked();
  in.window_width = Width();
  in.inner_width = ScaleWidth();
  in.magnification = magnification_;
  in.picture[0] = {Image0->Left(), Image0->Top(), Image0->Width(), Image0->Height()};
  if (Image1) in.picture[1] = {Image1->Left(), Image1->Top(), Image1->Width(), Image1->Height()};
  in.capture_width = s.shell.calibration.CaptureWidth;
  in.capture_height = s.shell.calibration.CaptureHeight;
  in.side_x = s.plan.SideX[c];
  in.side_y = s.plan.SideY[c];
  in.top_x = s.plan.TopX[c];
  in.top_y = s.plan.TopY[c];
  const ImagePrintResize r = ResizeImagePrint(in);
  // The width is only an input to the calculation; the height is a result of it, so the window's
  // height follows its width.
  SetHeight(Whole(r.window_height));
  Image0->Move(r.picture[0].left, r.picture[0].top, r.picture[0].width, r.picture[0].height);
  if (Image1) Image1->Move(r.picture[1].left, r.picture[1].top, r.picture[1].width, r.picture[1].height);
  in_layout_ = false;
}

// The selection decides which picture the bar, the drag and the right button act on. 1 - selected_
// swaps 0 and 1.
void ImagePrint::SelectNext() {
  if (one_picture_) {
    selected_ = 0;
    sel_->SetCaption("&Select-0");
  } else {
    selected_ = 1 - selected_;
    sel_->SetCaption(selected_ == 0 ? "&Select-0" : "&Select-1");
  }
  BringToFront(selected_);
  ShowMagnification();
}

void ImagePrint::ToggleLabels() {
  if (one_picture_) return;
  const int shape = ctx().s.plan.ShapeType[CurrentSlot(ctx().s)];
  label1(14).SetVisible(shape > 1);
  // The caption holds the state: "&labels" means the fields are hidden now and this click shows
  // them.
  const bool show = labs_->Caption() == "&labels";
  labs_->SetCaption(show ? "No &labels" : "&labels");
  // Showing stops at 13, so field 14 keeps the visibility its shape gave it above; hiding covers
  // all fifteen.
  for (int i = 0; i <= (show ? 13 : 14); ++i) label1(i).SetVisible(show);
}

// As in ToggleLabels, the caption holds the state. The bar and readout are brought up to date
// before they appear.
void ImagePrint::ToggleMagnify() {
  const bool show = scrl_->Caption() == "&Magnify";
  scrl_->SetCaption(show ? "No &Magnify" : "&Magnify");
  if (show) ShowMagnification();
  HScroll1->SetVisible(show);
  labl(0).SetVisible(show);
}

// auto_off_ is the check mark reversed, 1 when off, the form in which the layout file stores it.
// The new setting takes effect at the next Layout, since none is run here.
void ImagePrint::ToggleAutoMagnify() {
  const bool on = !automag_->Checked();
  automag_->SetChecked(on);
  auto_off_ = on ? 0 : 1;
}

// Returning true ends the event here; false lets the client area handle it as well.
bool ImagePrint::eventFilter(QObject* watched, QEvent* event) {
  if (watched != client()) return ReportWindow::eventFilter(watched, event);
  auto* mouse = dynamic_cast<QMouseEvent*>(event);
  if (!mouse) return false;
  // Qt reports pixels while the controls are placed in twips, so the point is converted before
  // Press and Drag use it.
  const double x = ui::PixelsToTwips(static_cast<int>(mouse->position().x()));
  const double y = ui::PixelsToTwips(static_cast<int>(mouse->position().y()));
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // The right button becomes 2, and any other button counts as 1.
      RunHandler([&] { Press(mouse->button() == Qt::RightButton ? 2 : 1, x, y); });
      return true;
    case QEvent::MouseMove:
      if (dragging_) RunHandler([&] { Drag(x, y); });
      return dragging_;
    case QEvent::MouseButtonRelease:
      dragging_ = false;
      return true;
    default: return false;
  }
}

void ImagePrint::Press(int button, double x, double y) {
  // The right button puts the selected picture back at the left edge, 1080 twips down, which also
  // recovers one that was dragged out of sight.
  if (button == 2) {
    Picture(selected_).Move(0, 1080);
    return;
  }
  // A second press during a drag must not replace the grab point, or the picture would jump.
  if (dragging_) return;
  grab_x_ = x;
  grab_y_ = y;
  dragging_ = true;
}

// No limits are applied here, so a picture may be moved past the window's edges.
void ImagePrint::Drag(double x, double y) { Picture(selected_).Move(x - grab_x_, y - grab_y_); }

// Hides the button and the bar to keep them off the paper. The bar returns only if it was showing,
// as ToggleMagnify may have hidden it. Unloading comes last because nothing of the window may be
// used after it.
void ImagePrint::PrintPage() {
  Command1->SetVisible(false);
  const bool scroll_shown = HScroll1->Visible();
  HScroll1->SetVisible(false);
  const bool printed = PrintClient();
  HScroll1->SetVisible(scroll_shown);
  Command1->SetVisible(true);
  // Without a printer the page stays for another try.
  if (printed) forms().Unload(Name());
}

void ImagePrint::SavePictures() {
  ReportWindowContext& c = ctx();
  const Result<std::string> base = SavedPictureBase(c.s);
  if (!base) {
    c.op.Tell(base.error().message, "Image Print", Icon::Exclamation);
    return;
  }
  for (int i = 0; i < (one_picture_ ? 1 : 2); ++i) {
    // The number follows the base name directly: for a base "A7", Image0 goes to "A71.bmp" and
    // Image1 to "A72.bmp". LoadPictures builds the same names, so the two must change together.
    const fs::path file = InCurrentFolder(*base + std::to_string(i + 1) + ".bmp");
    image::cDIBSection dib;
    const ui::ImageControl& picture = Picture(i);
    // JPEG under the ".bmp" name, as the station always kept them.
    const bool saved = picture.HasPicture() && dib.CreateFromPicture(ui::ToRaster(picture.Picture())) &&
                       image::SaveJpegFile(dib, file, 90, c.op, c.s.shell.AbortRequest);
    // An empty control counts as a failure too. The loop then goes on, so one failed picture does
    // not hold back the other.
    if (!saved)
      c.op.Tell(kSaveFailed + file.filename().string() + "'", "Image Print", Icon::Exclamation);
  }
}

// Unlike saving, this stays silent: without a base name nothing happens, and a missing or
// unreadable file leaves that control's present picture in place.
void ImagePrint::LoadPictures() {
  const Result<std::string> base = SavedPictureBase(ctx().s);
  if (!base || !ctx().paths) return;
  for (int i = 0; i < (one_picture_ ? 1 : 2); ++i) {
    const std::optional<fs::path> file = ctx().paths->Find(*base + std::to_string(i + 1) + ".bmp");
    if (!file) continue;
    if (Result<raster::Image> image = image::LoadPictureAnyKind(*file)) Picture(i).SetPicture(ui::ToQImage(*image));
  }
}

void ImagePrint::NextPrinterFont() {
  const QStringList fonts = QFontDatabase::families();
  if (fonts.isEmpty()) return;
  // The step comes before the use, so with three fonts the calls take entries 1, 2, 0 and then 1
  // again.
  font_number_ = (font_number_ + 1) % static_cast<int>(fonts.size());
  QFont f(fonts[font_number_]);
  f.setPointSizeF(7);
  setFont(f);
  ctx().printer.font = FontChoice{fonts[font_number_].toStdString(), 7, false, false};
  for (int i = 0; i <= 10 && i < label1.Count(); ++i) label1(i).setFont(f);
}

// Starting from read_ carries over what is not set here: with one picture, records 7 and 8 go back
// as they were read. A failed write is ignored and does not keep the window open.
void ImagePrint::OnUnload(bool&) {
  SharedState& s = ctx().s;
  ImagePrintLayout records = read_;
  records[0] = Left();
  records[1] = Top();
  records[2] = Width();
  records[3] = Height();
  records[4] = Whole(Image0->Left());
  records[5] = Whole(Image0->Top());
  // Factors are stored in hundredths, 2.5 as 250. Rounding matters because 1.15 * 100 falls just
  // under 115 in binary and a plain cast would store 114.
  records[6] = Whole(magnification_[0] * 100);
  if (Image1) {
    records[7] = Whole(Image1->Left());
    records[8] = Whole(Image1->Top());
  }
  records[9] = Whole(magnification_[1] * 100);
  records[10] = auto_off_;
  // The view shown now names the file, whichever view the window opened in.
  (void)WriteImagePrintLayout(LayoutFile(s.shell.SideView), records);
  s.reports.PrintPictureMode = 0;
}

}  // namespace dorva::reports
