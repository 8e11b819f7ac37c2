// The main picture's plan handling in a window: real mouse events on a
// picture box dragging the plan through the picture controller, and the
// wire-frames over bench frames saved as screenshots for review.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <exception>

#include "planning/overlay/overlay_fixture.h"
#include "planning/overlay/plan_overlay.h"
#include "planning/overlay/raster_canvas.h"
#include "planning/placement/fake_placement_services.h"
#include "planning/placement/picture_mouse.h"
#include "planning/placement/placement.h"
#include "platform/bench/virtual_camera.h"
#include "platform/operator/scripted_operator.h"
#include "platform/runtime/palette.h"
#include "platform/ui/forms.h"
#include "platform/ui/picture_box.h"
#include "support/qt_test_app.h"
#include "support/screenshot.h"

namespace dorva {
namespace {

// Repaints redraw the overlay into the raster picture the box shows.
class PictureServices : public testing::FakePlacementServices, public OverlayHost {
 public:
  double MainInnerHeight() const override { return 480; }
  // The call is counted before the guard, so repaints also includes calls made while no state or
  // canvas is attached. The overlay goes into the raster first and the box is refreshed last,
  // because the box shows what the raster holds.
  void RepaintMain() override {
    ++repaints;
    if (!s || !canvas) return;
    RedrawPlans3D(*s, *canvas, *this);
    if (box) box->Refresh();
  }
  // Borrowed pointers that Scene fills in. box is tested apart from the other two because it can
  // only be set once the window exists.
  SharedState* s = nullptr;
  RasterCanvas* canvas = nullptr;
  ui::PictureBox* box = nullptr;
};

// A stand-in for the main window: one picture box wired to the controller.
class PictureWindow : public ui::Form {
 public:
  // s, services and raster are borrowed and have to outlive the window. The three mouse handlers
  // capture this and pass button, shift state and position on to mouse_ unchanged.
  PictureWindow(ui::Forms& forms, const std::string& name, SharedState* s, PictureServices* services,
                raster::PictureBox* raster)
      : ui::Form(forms, name), mouse_(*s, *services) {
    SetCaption("Plan picture");
    SetScaleMode(ui::ScaleMode::kPixels);
    Piicture1 = new ui::PictureBox(*this, "Piicture1");
    Piicture1->Move(0, 0, raster->PixelWidth(), raster->PixelHeight());
    // The box is measured in pixels but the client size is given in twips, hence the conversion.
    SetClientSize(ui::PixelsToTwips(raster->PixelWidth()), ui::PixelsToTwips(raster->PixelHeight()));
    Piicture1->Attach(raster);
    Piicture1->OnMouseDown = [this](int b, int sh, double x, double y) { mouse_.MouseDown(b, sh, x, y); };
    Piicture1->OnMouseMove = [this](int b, int sh, double x, double y) { mouse_.MouseMove(b, sh, x, y); };
    Piicture1->OnMouseUp = [this](int b, int sh, double x, double y) { mouse_.MouseUp(b, sh, x, y); };
  }
  ui::PictureBox* Piicture1 = nullptr;

 private:
  PictureMouse mouse_;
};

// Member order matters: canvas is built on raster and forms on op, so each follows what it uses.
// Destruction runs in reverse, so forms goes before the operator, services, raster and state that
// its window was given.
struct Scene {
  SharedState s = testing::OverlayState(1);
  raster::PictureBox raster{640, 480};
  RasterCanvas canvas{raster};
  PictureServices services;
  ScriptedOperator op;
  ui::Forms forms{op, 0};
  PictureWindow* window = nullptr;

  Scene() {
    test::QtTestApp();
    // Turns an exception reported by a form handler into a failure of the running test. Rethrowing
    // the exception_ptr is the way to reach its what() text.
    forms.SetHandlerFailureSink([](std::exception_ptr failure) {
      try {
        std::rethrow_exception(failure);
      } catch (const std::exception& e) {
        ADD_FAILURE() << "handler failed: " << e.what();
      }
    });
    raster.SetScaleMode(raster::ScaleMode::Pixel);
    // The calibration is copied from the same default BenchGeometry that Frame renders with, so
    // plan and picture share axes and scale. Changing one without the other would shift the
    // wire-frame off the stone.
    bench::BenchGeometry g;
    CalibrationValues& cal = s.shell.calibration;
    cal.CaptureWidth = g.width;
    cal.CaptureHeight = g.height;
    cal.SideAxisX = g.axis_x;
    cal.SideAxisY = g.height / 2.0;
    cal.TopAxisX = g.top_axis_x;
    cal.TopAxisY = g.top_axis_y;
    cal.PixelsPerMm = g.pixels_per_mm;
    cal.TopPixelsPerMm = g.top_pixels_per_mm;
    cal.TableOffsetRows = 5;
    for (int i = 0; i < 4; ++i) s.plan.BaseRow[i] = g.base_row;
    s.plan.Diameter[0] = 300;
    s.plan.SideX[0] = g.axis_x;
    s.plan.SideY[0] = 340;
    s.plan.TopX[0] = g.top_axis_x;
    s.plan.TopY[0] = g.top_axis_y;
    s.shell.NewGraphOnly = 0;
    MainSettingsValues& set = s.shell.settings;
    set.FirstPlanColour = 10;
    set.SecondPlanColour = 14;
    set.OutlineColour = 11;
    set.AxisColour = 12;
    // State and canvas are attached before the window is made. The box follows after Use has
    // returned the window, and before Show.
    services.s = &s;
    services.canvas = &canvas;
    forms.Register<PictureWindow>("main1", &s, &services, &raster);
    window = &forms.Use<PictureWindow>("main1");
    services.box = window->Piicture1;
    window->Show();
  }

  // Every call builds a new camera with noise 2.0 and seed 3, so the same view gives the same
  // frame each time and the screenshots stay comparable.
  void Frame(bool top) {
    auto stone = bench::ReadObjFile(std::string(DORVA_SOURCE_DIR) + "/stones/round-brilliant.obj");
    bench::VirtualCamera camera(bench::PlaceOnPlate(*stone, {}), bench::BenchGeometry{}, 2.0, 3);
    bench::CameraView view;
    view.top = top;
    raster.SetPicture(camera.Render(view));
  }
  // Fills the edge arrays from the current picture, so Frame has to run first. Each row keeps its
  // first dark column and one past its last: dark pixels 300 to 339 store 300 and 340, a width of
  // 40. Bright spots in between don't matter, and rows without a dark pixel keep 0 and 0.
  void Scan() {
    const raster::Image& frame = *raster.Picture();
    s.acq.LeftEdgeX.fill(0);
    s.acq.RightEdgeX.fill(0);
    double top = -1;
    for (int y = 0; y < frame.Height(); ++y) {
      int first = -1, last = -1;
      for (int x = 0; x < frame.Width(); ++x) {
        // At default card levels the ground is 230 and the stone 25, so a threshold of 128 leaves
        // noise of about 2 levels no chance to flip a pixel.
        if (vb::GreenOf(static_cast<vb::Colour>(frame.GetPixel(x, y))) >= 128) continue;
        if (first < 0) first = x;
        last = x;
      }
      if (first < 0) continue;
      if (top < 0) top = y;
      s.acq.LeftEdgeX[y] = first;
      s.acq.RightEdgeX[y] = last + 1;
    }
    // Both landmarks get the first row with a dark pixel, or -1 if the frame has none.
    s.acq.ProfileLandmarks[28] = top;
    s.acq.ProfileLandmarks[49] = top;
  }
  // Repaints first, so the screenshot shows plan and settings as they stand now and not as they
  // were at the last repaint.
  void Shoot(const std::string& name) {
    services.RepaintMain();
    EXPECT_TRUE(test::Screenshot(*window, name));
  }
};

// sendEvent delivers before it returns, so the caller can check the state on the next line, and
// the event may live on the stack. For a move, button is NoButton and held names the pressed
// buttons; for a release, held no longer contains the released one.
void Send(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
          Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QMouseEvent e(type, at, w->mapToGlobal(at), button, held, mods);
  QApplication::sendEvent(w, &e);
}

TEST(MousePicture, RealDragsMoveAndTiltThePlan) {
  Scene scene;
  SharedState& s = scene.s;
  QWidget* pic = scene.window->Piicture1;
  // Position: a left drag 30 right and 20 down moves the plan with the mouse.
  s.shell.EditMode = 1;
  Send(pic, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
  // Two moves of 15 right and 10 down add up to the expected 30 and 20, so a step that is lost or
  // counted twice shows up in the position.
  Send(pic, QEvent::MouseMove, {115, 110}, Qt::NoButton, Qt::LeftButton);
  Send(pic, QEvent::MouseMove, {130, 120}, Qt::NoButton, Qt::LeftButton);
  Send(pic, QEvent::MouseButtonRelease, {130, 120}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(s.plan.SideX[0], 320 + 30);
  EXPECT_EQ(s.plan.SideY[0], 340 + 20);
  EXPECT_EQ(scene.services.hotkeys.size(), 1u) << "the refresh on release";
  // Counted since the Scene was built; it equals the number of moves sent.
  EXPECT_EQ(scene.services.repaints, 2);
  EXPECT_EQ(s.planning.DragState, 0);
  // Rotations: a right drag turns the plan about its vertical axis.
  s.shell.EditMode = 7;
  Send(pic, QEvent::MouseButtonPress, {200, 200}, Qt::RightButton, Qt::RightButton);
  // 20 pixels to the left end at a RotationY of 20.
  Send(pic, QEvent::MouseMove, {180, 200}, Qt::NoButton, Qt::RightButton);
  Send(pic, QEvent::MouseButtonRelease, {180, 200}, Qt::RightButton, Qt::NoButton);
  EXPECT_EQ(s.plan.RotationY[0], 20);
  // Machine mode: the mark line follows the left button with Shift held too.
  s.shell.EditMode = 100;
  Send(pic, QEvent::MouseButtonPress, {50, 60}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  Send(pic, QEvent::MouseMove, {350, 460}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(s.planning.MarkLine.StartX, 50);
  EXPECT_EQ(s.planning.MarkLine.EndY, 460);
  ASSERT_FALSE(scene.services.rows.empty());
  // The line runs 300 across and 400 down, so it is 500 pixels long and reads 10.00 at 50 pixels
  // per mm. Its angle is atan(400 / 300), or 53.1 degrees.
  EXPECT_EQ(scene.services.rows.back().value, "10.00 A= 53.1'");
}

// Each block builds its own Scene, so settings and plan values don't carry over from one picture
// to the next.
TEST(OverlayPicture, WireFramesOverBenchFrames) {
  {
    Scene scene;
    scene.Frame(false);
    // The edges have to be scanned from this frame before the plan is placed on it.
    scene.Scan();
    scene.s.shell.SideView = 1;
    scene.s.shell.settings.ShowLevelLines = 1;
    scene.s.shell.settings.GuideStyle = 5;
    PlaceAtWidestRow(scene.s, scene.services);
    // The stone is 6.50 mm across, which is 325 pixels at 50 per mm; the tolerance is one percent.
    EXPECT_NEAR(scene.s.plan.Diameter[0], 325, 3.25);
    scene.s.plan.ShapeType[1] = 1;
    scene.s.plan.Diameter[1] = 250;
    scene.s.plan.SideX[1] = 320;
    scene.s.plan.SideY[1] = 330;
    scene.s.shell.ShowOtherPlan = 1;
    scene.Shoot("overlay_side_round_placed");
  }
  {
    Scene scene;
    scene.Frame(false);
    scene.s.shell.SideView = 1;
    PlanRecord& p = scene.s.plan;
    p.ShapeType[0] = 2;
    p.AspectRatio[0] = 1.9;
    p.Diameter[0] = 200;
    p.SideY[0] = 330;
    p.RotationY[0] = 35;
    p.RotationZ[0] = 12;
    scene.s.shell.settings.GuideStyle = 3;
    scene.s.shell.settings.HiddenLineStyle = 2;
    scene.Shoot("overlay_side_marquise_turned");
  }
  for (const int shape : {3, 6}) {
    Scene scene;
    scene.Frame(true);
    // Has to agree with the view passed to Frame, or a side overlay would lie over a top picture.
    scene.s.shell.SideView = 0;
    PlanRecord& p = scene.s.plan;
    p.ShapeType[0] = static_cast<int16_t>(shape);
    p.AspectRatio[0] = shape == 3 ? 1.5 : 1.1;
    p.Diameter[0] = 260;
    p.RotationY[0] = 25;
    p.TablePercent[0] = 68;
    p.TaperAngle[0] = 58;
    scene.Shoot(shape == 3 ? "overlay_top_pear" : "overlay_top_princess");
  }
}

}  // namespace
}  // namespace dorva
