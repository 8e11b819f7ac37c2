#include "fitting/window/ui/frm_shape_fitter.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <exception>

#include "fitting/rough/silhouette_views.h"
#include "fitting/window/state_fit_window_host.h"
#include "fitting/window/window_fixture.h"
#include "platform/operator/scripted_operator.h"
#include "platform/ui/forms.h"
#include "support/qt_test_app.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace dorva::fitting {
namespace {

struct Harness {
  test::TempDir dir{"fitwin-ui"};
  SharedState s = wintest::WindowState();
  ScriptedOperator op;
  PathLayer paths{dir.path};
  UserSettingsStore store{dir.path / "settings"};
  StateFitWindowHost host{s};
  FittingCore core{s, host, op, paths, store};
  ui::Forms forms{op, 0};
  frmShapeFitter* window = nullptr;

  explicit Harness(bool roomy = false) {
    test::QtTestApp();
    forms.SetHandlerFailureSink([](std::exception_ptr failure) {
      try {
        std::rethrow_exception(failure);
      } catch (const std::exception& e) {
        ADD_FAILURE() << "handler failed: " << e.what();
      }
    });
    // A window tall enough for its whole picture, in the normal state.
    if (roomy) (void)store.SaveSetting(kSettingsApp, "Window", "Height", "9900");
    forms.Register<frmShapeFitter>("frmShapeFitter", &core);
    window = &forms.Use<frmShapeFitter>("frmShapeFitter");
  }
};

void LeaveBox(QWidget* w) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w, &out);
}

TEST(FittingWindowView, ControlsAndMenusAsDesigned) {
  Harness h;
  frmShapeFitter& w = *h.window;
  EXPECT_EQ(w.Caption(), "Fitting - DORVA");
  EXPECT_EQ(w.GetWindowState(), ui::WindowState::kMinimized);
  struct Named {
    QWidget* widget;
    const char* name;
    std::string caption;
  };
  const Named named[] = {
      {w.convertto, "convertto", w.convertto->Caption()},
      {w.cmdQuickFit, "cmdQuickFit", w.cmdQuickFit->Caption()},
      {w.cmdFindBest, "cmdFindBest", w.cmdFindBest->Caption()},
      {w.fraFitting, "fraFitting", w.fraFitting->Caption()},
      {w.fraSettings, "fraSettings", w.fraSettings->Caption()},
      {w.chkFitCourseRot, "chkFitCourseRot", w.chkFitCourseRot->Caption()},
      {w.chkPosFWP, "chkPosFWP", w.chkPosFWP->Caption()},
      {w.cmdPosResetShift, "cmdPosResetShift", w.cmdPosResetShift->Caption()},
  };
  const char* const captions[] = {"Shape Ref",          "Quick Fit-\"&J\"",      "Full-Fit ",   "Fitting && Results",
                                  "Settings",           "Course Rotation",       "Fit while Positioning",
                                  "Reset Shift"};
  for (size_t i = 0; i < std::size(named); ++i) {
    EXPECT_EQ(dynamic_cast<ui::ControlCore*>(named[i].widget)->Name(), named[i].name);
    EXPECT_EQ(named[i].caption, captions[i]);
  }
  // Only the results frame of the frames shows.
  EXPECT_TRUE(w.fraFitting->Visible());
  for (ui::Frame* f : {w.fraFitSettings, w.fraSettings, w.fraPosShape, w.fraObjProps, w.fraShapeParms, w.fraSplit,
                       w.fraCreateRough})
    EXPECT_FALSE(f->Visible()) << f->Caption();
  EXPECT_FALSE(w.cmdQuickFit->Visible());
  EXPECT_FALSE(w.mnuSaveAs->Enabled());
  EXPECT_TRUE(w.mnuSaveShape->Enabled());  // the load made a shape
  EXPECT_FALSE(w.mnuRecent[0]->Visible());
  EXPECT_EQ(w.views[6]->Caption(), "&Reset-View");
  EXPECT_EQ(w.cboShapeType->ListCount(), 15);
  EXPECT_EQ(w.cboShapeType->List(11), "p001");
  EXPECT_EQ(w.cboShapeType->ItemData(13), 21);
  EXPECT_EQ(w.txtTopAngle->Text(), "35.0");
  EXPECT_EQ(w.scrEnlarge->Text(), "1.00");
  EXPECT_EQ(w.txtDensity->Text(), kFreshDensity);  // carats per cubic mm
  EXPECT_EQ(w.txtDensity->ToolTipText(), "Used for calculating weight");
}

TEST(FittingWindowView, WidgetsDriveTheCore) {
  Harness h;
  frmShapeFitter& w = *h.window;
  w.chkLockRotX->click();
  EXPECT_EQ(h.core.chkLockRotX.Value(), 1);
  EXPECT_EQ(h.core.Fitter().LockOptions(), 8);
  w.optFitOption(1).click();
  EXPECT_EQ(h.core.optFitOption, 1);
  EXPECT_EQ(h.core.Fitter().FitOptions() & 4, 0);
  // "Fit While Positioning" in one frame checks the other box too.
  w.chkFitWhilePos->click();
  EXPECT_EQ(w.chkPosFWP->Value(), 0);

  w.scrShapeRotZ->SetText("12.5");
  LeaveBox(w.scrShapeRotZ);
  EXPECT_EQ(h.core.CurrentShape()->RotationZ(), 12);
  EXPECT_EQ(w.scrShapeRotZ->Text(), "12");
  w.txtTopAngle->SetText("33.3");
  LeaveBox(w.txtTopAngle);
  EXPECT_DOUBLE_EQ(h.core.txtTopAngle.Value(), 33.3);

  w.hidere->Click();
  EXPECT_EQ(w.hidere->Caption(), "Show &Results");
  EXPECT_TRUE(w.hidere->Checked());
  EXPECT_FALSE(w.fraFitting->Visible());
  w.mnuSettings->Click();
  EXPECT_TRUE(w.fraSettings->Visible());
  w.cmdSettingsOK->click();
  EXPECT_FALSE(w.fraSettings->Visible());

  w.txtDensity->SetText("0");
  LeaveBox(w.txtDensity);
  QApplication::processEvents();
  EXPECT_EQ(h.core.StatusBar1["STATUS"].Text, "The density value must be greater than zero");
  EXPECT_EQ(h.host.beeps, 1);

  // Picking "Bril" switches the ratio box off.
  w.cboShapeType->SetListIndex(0);
  EXPECT_FALSE(w.txtAspectRatio->isEnabled());
  w.cboShapeType->SetListIndex(5);
  EXPECT_TRUE(w.txtTaper->isEnabled());
}

// The rough a quick fit places a round in: the 80 views of a turned stone,
// straight into the picture store.
void CreateFittedRough(Harness& h) {
  const testviews::Solid solid = testviews::TurnedStone();
  for (int k = 0; k <= 80; ++k) {
    const testviews::Frame f = testviews::RenderView(solid, 4.5 * k, 384);
    raster::Image img(f.width, f.height);
    for (int32_t y = 0; y < f.height; ++y) {
      for (int32_t x = 0; x < f.width; ++x) {
        const uint8_t* p = &f.bytes[static_cast<size_t>(y) * f.stride + 3 * static_cast<size_t>(x)];
        img.SetPixel(x, y, static_cast<raster::Colour>(p[0]) << 16 | static_cast<raster::Colour>(p[1]) << 8 | p[2]);
      }
    }
    h.host.Pictures().Set(k, std::move(img));
  }
  h.s.acq.ImageSeriesReady = true;
  // The refresh's weight estimate of a round, about 0.0037 D^3 ct (D in mm).
  h.host.Refresh = [&h] {
    const double mm = h.s.plan.Diameter[0] / h.s.shell.calibration.PixelsPerMm;
    h.s.plan.Weight[0] = 0.0037 * mm * mm * mm;
  };
  ApplyFunctionKeyCut(h.s, 1);
  h.s.plan.BaseRow[0] = 451;
  h.core.InitCreate();
}

TEST(FittingWindowScreenshot, RoughPlanesWithTheQuickFitRoundInside) {
  Harness h(true);
  frmShapeFitter& w = *h.window;
  CreateFittedRough(h);
  ASSERT_TRUE(h.core.CurrentRough());
  ASSERT_EQ(h.core.Results().lstresults().ListCount(), 1);
  w.SetWindowState(ui::WindowState::kNormal);
  w.Show();
  QApplication::processEvents();
  h.s.shell.ViewRotX = 30;
  h.core.Refresh();
  w.Sync();
  QApplication::processEvents();
  EXPECT_EQ(h.core.ViewTransform()->RotationX(), 30);

  // Every red pixel of the cut lies on the rough's drawing: the rough alone,
  // drawn the same way, is not white there.
  const raster::Image& shown = h.core.View().picDisplay().Drawing();
  FitView rough;
  rough.Init(768, 576);
  rough.picDisplay().Resize(shown.Width(), shown.Height());
  rough.ClearFlag = true;
  rough.DrawRoughObj(*h.core.ViewTransform(), h.core.CurrentRough().get(), FitPen::kGrey);
  int red = 0, outside = 0;
  for (int32_t y = 0; y < shown.Height(); ++y) {
    for (int32_t x = 0; x < shown.Width(); ++x) {
      if (shown.GetPixel(x, y) != 0x0000FF) continue;
      ++red;
      if (rough.picDisplay().Drawing().GetPixel(x, y) == 0xFFFFFF) ++outside;
    }
  }
  EXPECT_GT(red, 500);
  EXPECT_EQ(outside, 0);
  const QImage screen = w.picDisplay->Image();
  EXPECT_EQ(screen.pixelColor(screen.width() / 2, 5), QColor(255, 255, 255));
  EXPECT_TRUE(test::Screenshot(w, "fitting-window"));
}

// The fresh place is smaller than the design: every frame stays whole,
// moved in from the edge; a window of the design's size has them where
// designed.
TEST(FittingWindowView, FramesStayWholeInASmallWindow) {
  Harness h;
  frmShapeFitter& w = *h.window;
  w.SetWindowState(ui::WindowState::kNormal);
  w.Show();
  QApplication::processEvents();
  const QRect room = w.client()->rect();
  ASSERT_LT(room.width(), 780);  // the results frame's designed right edge, in pixels
  for (QWidget* f : {static_cast<QWidget*>(w.fraFitting), static_cast<QWidget*>(w.fraPosShape),
                     static_cast<QWidget*>(w.fraObjProps), static_cast<QWidget*>(w.fraSettings)})
    EXPECT_TRUE(room.contains(f->geometry())) << f->objectName().toStdString();
  w.Move(w.Left(), w.Top(), 12600, 9900);
  QApplication::processEvents();
  EXPECT_EQ(w.fraFitting->pos(), QPoint(576, 304));
  EXPECT_EQ(w.fraPosShape->pos(), QPoint(467, 8));
}

// A fitted rough sawn through its middle and once more across its top:
// three pieces in their own pens, the piece in use grey over them; then the
// eight report snapshots of the same rough.
TEST(FittingWindowScreenshot, SplitPiecesAndTheSnapshots) {
  Harness h(true);
  frmShapeFitter& w = *h.window;
  CreateFittedRough(h);
  ASSERT_TRUE(h.core.CurrentRough());
  w.SetWindowState(ui::WindowState::kNormal);
  w.Show();
  QApplication::processEvents();
  const CalibrationValues& c = h.s.shell.calibration;
  h.s.planning.MarkLine = {c.SideAxisX + 25, c.SideAxisY + 200, c.SideAxisX + 25, c.SideAxisY - 200};
  ASSERT_TRUE(h.core.split());
  h.s.planning.MarkLine = {c.SideAxisX - 300, c.SideAxisY - 60, c.SideAxisX + 300, c.SideAxisY - 60};
  ASSERT_TRUE(h.core.split());
  // Pieces 2 and 3 not selected: they are drawn in their own pens.
  h.core.SelectSplitPiece(1);
  h.core.SelectSplitPiece(2);
  h.s.shell.ViewRotX = 25;
  h.s.shell.ViewAngle = 30;
  h.core.Refresh();
  w.Sync();
  QApplication::processEvents();
  // Pieces 2 and 3 in their pastel pens, the current piece 1 grey.
  const raster::Image& shown = h.core.View().picDisplay().Drawing();
  int pens[3] = {0, 0, 0};
  for (int32_t y = 0; y < shown.Height(); ++y) {
    for (int32_t x = 0; x < shown.Width(); ++x) {
      const raster::Colour px = shown.GetPixel(x, y);
      if (px == FitPenColour(PiecePen(2))) ++pens[0];
      if (px == FitPenColour(PiecePen(3))) ++pens[1];
      if (px == FitPenColour(FitPen::kGrey)) ++pens[2];
    }
  }
  EXPECT_GT(pens[0], 100);
  EXPECT_GT(pens[1], 100);
  EXPECT_GT(pens[2], 100);
  EXPECT_EQ(h.core.CurrentRough(), h.core.SplitPiece[1]);
  EXPECT_TRUE(test::Screenshot(w, "fitting-window-split"));

  ASSERT_TRUE(h.core.Label52_Click());
  for (int k = 0; k <= 7; ++k) {
    const std::filesystem::path bmp = h.dir.path / ("p" + std::to_string(k) + ".bmp");
    QImage picture(QString::fromStdString(bmp.string()));
    ASSERT_FALSE(picture.isNull()) << bmp;
    std::filesystem::create_directories(test::ScreenshotDir());
    EXPECT_TRUE(picture.save(QString::fromStdString(
        (test::ScreenshotDir() / ("fitting-snapshot-p" + std::to_string(k) + ".png")).string())));
  }
}

}  // namespace
}  // namespace dorva::fitting
