// The plan meshes in the main picture as the operator steps through them: the
// brilliant (F1) and the emerald (F8) with both plans shown, in the side and
// the top view, in each draw style of Ctrl+H. Each style draws something
// else over the stone, the filled ones cover the plan's middle, and every
// corner of both plans lies in the picture. One screenshot a case.
#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <string>

#include "shell/ui/road_fixture.h"
#include "support/screenshot.h"
#include "viewer3d/scene_viewer.h"

namespace dorva::shell::test {
namespace {

struct Frame {
  raster::Image picture;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the box round Plan-1's corners
};

// Pixels of the box that differ between two frames.
int Changed(const Frame& a, const Frame& b) {
  int n = 0;
  for (int y = a.y0; y <= a.y1; ++y)
    for (int x = a.x0; x <= a.x1; ++x) n += a.picture.GetPixel(x, y) != b.picture.GetPixel(x, y);
  return n;
}

TEST(shell_PlanSceneStyles, BothPlansInEachStyleAndViewForTheBrilliantAndTheEmerald) {
  Road r("");
  ASSERT_TRUE(r.started);
  // The steps of the emerald: the outer two on each side.
  WriteText(r.st.folder / "emr.txt",
            "EMARALD-PARAMETERS\r\ndeg-%-deg-%-deg-%-deg-%\r\nB1-P1-B3-P3-T1-C1-T3-C3\r\n"
            " 30           30           60           30           20           20           45           20 \r\n");
  Main1& m = r.main1();
  ui::Menu* plan2 = m.Item("plnu1", 1);
  ASSERT_NE(plan2, nullptr);
  plan2->Click();
  SharedState& s = r.s();
  viewer3d::Engine& e = r.st.ws->scene_viewer()->engine();
  // Plan-2 beside Plan-1 in both views.
  s.plan.SideX[1] += 200;
  s.plan.TopX[1] += 200;
  const int w = m.picture().Drawing().Width(), h = m.picture().Drawing().Height();

  struct Cut {
    const char* name;
    int16_t code;
  };
  for (const Cut& cut : {Cut{"brilliant", 1}, Cut{"emerald", 8}}) {
    r.ChooseCut(cut.code);
    ASSERT_EQ(s.plan.ShapeType[0], cut.code);
    for (const char* view : {"side", "top"}) {
      if (std::string(view) == "top") Press(m.Piicture1, Qt::Key_E, Qt::ShiftModifier, "E");
      ASSERT_EQ(s.shell.SideView, std::string(view) == "side" ? 1 : 0);
      Frame frames[3];
      for (int style = 0; style < 3; ++style) {
        const std::string name = std::string("main1-plans-") + cut.name + "-" + view + "-" + std::to_string(style);
        SCOPED_TRACE(name);
        ASSERT_EQ(e.Cameras[static_cast<size_t>(s.viewer3d.CurrentCamera)].RenderMode, style);
        ASSERT_TRUE(e.scene.Meshes[1].Visible && e.scene.Meshes[2].Visible);
        QApplication::processEvents();
        // Both plans' corners in the picture.
        Frame& f = frames[style];
        f = {m.picture().Drawing(), w, h, 0, 0};
        for (int plan = 0; plan < 2; ++plan) {
          const int first = 158 * plan + 1, count = s.plan.ShapeType[static_cast<size_t>(plan)] == 1 ? 122 : 58;
          for (int v = first; v < first + count; ++v) {
            const viewer3d::Vec3& p = e.ScreenVertices[static_cast<size_t>(v)];
            EXPECT_TRUE(p.X >= 0 && p.X < w && p.Y >= 0 && p.Y < h) << "plan " << plan + 1 << " corner " << v;
            if (plan > 0) continue;
            f.x0 = std::min(f.x0, static_cast<int>(p.X));
            f.y0 = std::min(f.y0, static_cast<int>(p.Y));
            f.x1 = std::max(f.x1, static_cast<int>(p.X));
            f.y1 = std::max(f.y1, static_cast<int>(p.Y));
          }
        }
        EXPECT_TRUE(dorva::test::Screenshot(m, name));
        Press(m.Piicture1, Qt::Key_H, Qt::ControlModifier);
      }
      // Ctrl+H once more from the hidden style: back to the wire-frame.
      Press(m.Piicture1, Qt::Key_H, Qt::ControlModifier);
      EXPECT_FALSE(frames[0].picture.Pixels() == frames[1].picture.Pixels()) << cut.name << " " << view;
      EXPECT_FALSE(frames[1].picture.Pixels() == frames[2].picture.Pixels()) << cut.name << " " << view;
      // The filled styles cover what the wire-frame leaves open: most of Plan-1's box.
      const Frame& f = frames[0];
      const int box = (f.x1 - f.x0 + 1) * (f.y1 - f.y0 + 1);
      for (int style : {1, 2}) {
        EXPECT_GT(Changed(f, frames[style]), box / 3) << cut.name << " " << view << " style " << style;
      }
    }
    Press(m.Piicture1, Qt::Key_E, Qt::ShiftModifier, "E");  // back to the side view
  }
}

}  // namespace
}  // namespace dorva::shell::test
