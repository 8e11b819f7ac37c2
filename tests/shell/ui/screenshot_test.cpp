// A picture of a fresh station after start-up: the main window and the
// tool windows where they stand, each under its caption.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "shell/startup/layout_file.h"
#include "shell/ui/station_fixture.h"
#include "support/screenshot.h"

namespace dorva::shell::test {
namespace {

constexpr int kTitle = 20;  // pixels of the caption strip drawn above each window

TEST(shell_startup_screenshot, MainWindowAndToolWindowsOfAFreshStation) {
  Station st;
  ASSERT_TRUE(st.Start());
  st.ws->forms().PumpEvents();
  struct Shot {
    QPixmap pixmap;
    QPoint at;
    QString caption;
  };
  std::vector<Shot> shots;
  QRect extent;
  for (const char* name : {"main1", "main11", "main12", "main13", "main14", "Main15"}) {
    ui::Form* f = st.ws->forms().Find(name);
    ASSERT_NE(f, nullptr) << name;
    ASSERT_TRUE(f->Visible()) << name;
    f->Refresh();
    Shot s{f->grab(), QPoint(ui::TwipsToPixels(f->Left()), ui::TwipsToPixels(f->Top()) + kTitle),
           QString::fromStdString(f->Caption())};
    extent |= QRect(s.at - QPoint(0, kTitle), s.pixmap.size() + QSize(0, kTitle));
    shots.push_back(std::move(s));
  }
  QPixmap canvas(extent.size() + QSize(8, 8));
  canvas.fill(QColor(0, 128, 128));
  {
    QPainter p(&canvas);
    for (const Shot& s : shots) {
      const QRect title(s.at.x(), s.at.y() - kTitle, s.pixmap.width(), kTitle);
      p.fillRect(title, QColor(0, 0, 128));
      p.setPen(Qt::white);
      p.drawText(title.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, s.caption);
      p.drawPixmap(s.at, s.pixmap);
    }
  }
  QLabel picture;
  picture.setPixmap(canvas);
  picture.resize(canvas.size());
  EXPECT_TRUE(::dorva::test::Screenshot(picture, "shell_startup"));
  EXPECT_TRUE(fs::exists(::dorva::test::ScreenshotDir() / "shell_startup.png"));
}

}  // namespace
}  // namespace dorva::shell::test
