#include "platform/ui/mouse_pointer.h"

#include <QCursor>
#include <QWidget>

namespace dorva::ui {

int CursorShapeOf(MousePointer pointer) {
  switch (pointer) {
    case MousePointer::kDefault: return -1;
    case MousePointer::kArrow: return Qt::ArrowCursor;
    case MousePointer::kCrosshair: return Qt::CrossCursor;
    case MousePointer::kIbeam: return Qt::IBeamCursor;
    case MousePointer::kIcon: return Qt::ArrowCursor;
    case MousePointer::kSize: return Qt::SizeAllCursor;
    case MousePointer::kSizeNESW: return Qt::SizeBDiagCursor;
    case MousePointer::kSizeNS: return Qt::SizeVerCursor;
    case MousePointer::kSizeNWSE: return Qt::SizeFDiagCursor;
    case MousePointer::kSizeWE: return Qt::SizeHorCursor;
    case MousePointer::kUpArrow: return Qt::UpArrowCursor;
    case MousePointer::kHourglass: return Qt::WaitCursor;
    case MousePointer::kNoDrop: return Qt::ForbiddenCursor;
    case MousePointer::kArrowHourglass: return Qt::BusyCursor;
    case MousePointer::kArrowQuestion: return Qt::WhatsThisCursor;
    case MousePointer::kSizeAll: return Qt::SizeAllCursor;
  }
  return -1;
}

void ApplyMousePointer(QWidget& widget, MousePointer pointer) {
  const int shape = CursorShapeOf(pointer);
  if (shape < 0) {
    widget.unsetCursor();
  } else {
    widget.setCursor(QCursor(static_cast<Qt::CursorShape>(shape)));
  }
}

}  // namespace dorva::ui
