#pragma once
// The legacy MousePointer values and the Qt cursor each one shows.

class QWidget;

namespace dorva::ui {

enum class MousePointer : int {
  kDefault = 0,
  kArrow = 1,
  kCrosshair = 2,
  kIbeam = 3,
  kIcon = 4,
  kSize = 5,
  kSizeNESW = 6,
  kSizeNS = 7,
  kSizeNWSE = 8,
  kSizeWE = 9,
  kUpArrow = 10,
  kHourglass = 11,
  kNoDrop = 12,
  kArrowHourglass = 13,
  kArrowQuestion = 14,
  kSizeAll = 15,
};

// kDefault gives the widget back its own cursor.
void ApplyMousePointer(QWidget& widget, MousePointer pointer);

// The Qt::CursorShape shown for a pointer (as int; -1 for kDefault).
int CursorShapeOf(MousePointer pointer);

}  // namespace dorva::ui
