/*
 * Lets the user cut a region out of a still picture of the desktop. OnLoad takes the picture and
 * sizes the window to the primary screen; Canvas paints picture and band and turns Qt mouse events
 * into the form's button numbers. MouseDown starts the band, MouseMove drags it and has the canvas
 * repainted, and MouseUp saves the region and unloads the form. Canvas keeps no state of its own
 * and reads the form's shown_ and band_.
 */
#include "acquisition/ui/one_clik.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/ui/desktop_grab.h"
#include "platform/ui/forms.h"

namespace dorva::acquisition::ui {

namespace {

int ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

}  // namespace

// The snapshot with the rubber band over it, and the mouse.
class OneClik::Canvas : public QWidget {
 public:
  explicit Canvas(OneClik& owner, QWidget* parent) : QWidget(parent), o_(owner) {
    // Qt does not erase the background here, so paintEvent has to cover the whole widget; its
    // black fill does that even with no image.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!o_.shown_.isNull()) p.drawImage(rect(), o_.shown_);
    const RubberBand& b = o_.band_;
    if (b.shown) {
      p.setPen(QPen(Qt::black, 1, Qt::DashLine));
      p.drawRect(b.left, b.top, b.width, b.height);
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    o_.MouseDown(ButtonOf(e->button()), e->position().toPoint().x(), e->position().toPoint().y());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    // A move carries the held buttons as a sum: left with right gives 3, which MouseMove drops
    // because bit 2 is set.
    const int held = (e->buttons() & Qt::LeftButton ? 1 : 0) | (e->buttons() & Qt::RightButton ? 2 : 0) |
                     (e->buttons() & Qt::MiddleButton ? 4 : 0);
    o_.MouseMove(held, e->position().toPoint().x(), e->position().toPoint().y());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    o_.MouseUp(ButtonOf(e->button()), e->position().toPoint().x(), e->position().toPoint().y());
  }

 private:
  OneClik& o_;
};

// paths and op are dereferenced here, so neither may be null and both must outlive the window.
OneClik::OneClik(dorva::ui::Forms& forms, const std::string& name, const PathLayer* paths, Operator* op,
                 Snapshot snapshot)
    : dorva::ui::Form(forms, name), paths_(*paths), op_(*op), snapshot_(std::move(snapshot)) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
  canvas_ = new Canvas(*this, client());
  auto* layout = new QVBoxLayout(client());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(canvas_);
}

void OneClik::OnLoad() {
  band_ = RubberBand{};
  shown_ = snapshot_ ? snapshot_() : QImage();
  if (shown_.isNull()) {
    op_.Tell(kSnapshotFailed, "Grab", Icon::Exclamation);
    forms().Unload(Name());
    return;
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a screen the window takes the snapshot's size in logical pixels: 1920 device pixels at
  // ratio 1.5 give 1280.
  const QRect whole = screen ? screen->geometry() : QRect(QPoint(0, 0), shown_.deviceIndependentSize().toSize());
  setGeometry(whole);
  setWindowState(Qt::WindowFullScreen);
}

void OneClik::OnKeyPress(int& key_ascii) {
  if (key_ascii == 27) forms().Unload(Name());
}

void OneClik::MouseDown(int button, int x, int y) {
  if (button == 2) {
    // Out of the always-on-top state, and nothing else.
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    // Changing a window flag hides a Qt window, so it has to be shown again.
    show();
    return;
  }
  if (button != 1 && button != 4) return;
  setWindowFlag(Qt::WindowStaysOnTopHint, false);
  show();
  band_.Down(x, y);
}

void OneClik::MouseMove(int button, int x, int y) {
  if (button & 2) return;
  band_.Move(x, y);
  canvas_->update();
}

void OneClik::MouseUp(int button, int x, int y) {
  if (button == 2 || !band_.drawing) return;
  (void)x;
  (void)y;
  hide();
  band_.drawing = false;
  // The band is in window pixels, the snapshot in device pixels: at ratio 1.5 a band edge at 100
  // lies at snapshot pixel 150.
  const double scale = shown_.devicePixelRatio() > 0 ? shown_.devicePixelRatio() : 1.0;
  if (band_.Keeps()) SaveRegion(dorva::ui::ToRaster(shown_), band_, scale, paths_.station(), op_);
  band_.shown = false;
  forms().Unload(Name());
}

}  // namespace dorva::acquisition::ui
