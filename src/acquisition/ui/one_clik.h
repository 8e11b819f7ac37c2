#pragma once
// OneClik, the screen-region grab: a borderless window over the whole
// screen, always on top and without a task-bar entry, showing a snapshot of
// the desktop taken when it loads. Dragging with the left or middle button
// draws the rubber band; letting go keeps the region as "u6.bmp" and
// "u7.bmp" in the program folder and closes the window. Esc closes it
// without saving; the right button only takes it out of the always-on-top
// state.
#include <QWidget>
#include <functional>

#include "acquisition/region_grab.h"
#include "platform/runtime/path_layer.h"
#include "platform/ui/form.h"

namespace dorva::acquisition::ui {

inline constexpr char kSnapshotFailed[] = "The screen could not be grabbed: there is no region to cut.";

class OneClik : public dorva::ui::Form {
 public:
  // The desktop snapshot at device pixels (empty when it failed).
  using Snapshot = std::function<QImage()>;

  OneClik(dorva::ui::Forms& forms, const std::string& name, const PathLayer* paths, Operator* op, Snapshot snapshot);

  void OnLoad() override;
  void OnKeyPress(int& key_ascii) override;

  // The mouse in window pixels; button 1 left, 2 right, 4 middle.
  void MouseDown(int button, int x, int y);
  void MouseMove(int button, int x, int y);
  void MouseUp(int button, int x, int y);

  const RubberBand& band() const { return band_; }
  const QImage& snapshot() const { return shown_; }
  bool on_top() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

 private:
  class Canvas;
  const PathLayer& paths_;
  Operator& op_;
  Snapshot snapshot_;
  QImage shown_;
  Canvas* canvas_ = nullptr;
  RubberBand band_;
};

}  // namespace dorva::acquisition::ui
