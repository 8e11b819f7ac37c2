#include "platform/ui/control.h"

#include <QFocusEvent>

#include "platform/ui/forms.h"
#include "platform/runtime/vb_text.h"
#include "platform/ui/key_map.h"

namespace dorva::ui {

namespace {

int LegacyButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

int LegacyButtons(Qt::MouseButtons bs) {
  int out = 0;
  if (bs & Qt::LeftButton) out |= 1;
  if (bs & Qt::RightButton) out |= 2;
  if (bs & Qt::MiddleButton) out |= 4;
  return out;
}

KeyInput InputOf(const QKeyEvent& e) {
  return KeyInput{e.key(), static_cast<int>(e.modifiers()), (e.modifiers() & Qt::KeypadModifier) != 0,
                  e.text().toStdString(), e.isAutoRepeat()};
}

// The Qt key that types a control character, for a KeyPress changed to one.
int KeyOfCharacter(int ascii) {
  switch (ascii) {
    case 8: return Qt::Key_Backspace;
    case 9: return Qt::Key_Tab;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    default: return ascii >= 'a' && ascii <= 'z' ? ascii - 32 : ascii;
  }
}

}  // namespace

bool ControlCore::InFocusChange() const { return form_->forms().InFocusChange(); }

void ControlCore::Raise(const std::function<void()>& handler) {
  if (handler) form_->RunHandler(handler);
}

void ControlCore::RaiseClick() { Raise(OnClick); }

void ControlCore::HandleKeyPress(QWidget& self, QKeyEvent* event, const Base& base) {
  (void)self;
  form_->RunHandler([&] {
    const int typed = MapKey(InputOf(*event)).key_ascii;
    const int left = form_->RouteKeyPress(*event, false, IsButton(), OnKeyDown, OnKeyPress);
    if (form_->state() == Form::State::kUnloaded) return;
    if (left == Form::kNoCharacter) {
      base(event);
      return;
    }
    if (left == 0 || ConsumeCharacter(left)) return;
    if (left == typed) {
      base(event);
      return;
    }
    // A handler changed the character: the control types the new one.
    const QString text = QString::fromStdString(vb::AnsiToUtf8(std::string(1, static_cast<char>(left))));
    QKeyEvent changed(event->type(), KeyOfCharacter(left), event->modifiers(), text, event->isAutoRepeat(),
                      event->count());
    base(&changed);
  });
  event->accept();  // never on to the parent: the window has seen it already
}

void ControlCore::HandleKeyRelease(QWidget& self, QKeyEvent* event, const Base& base) {
  (void)self;
  form_->RunHandler([&] {
    form_->RouteKeyRelease(*event, false, OnKeyUp);
    base(event);
  });
  event->accept();
}

void ControlCore::HandleMousePress(QWidget& self, QMouseEvent* event, const Base& base) {
  (void)self;
  pressed_inside_ = true;
  form_->RunHandler([&] {
    const QPointF p = event->position();
    if (OnMouseDown)
      OnMouseDown(LegacyButton(event->button()), ShiftState(static_cast<int>(event->modifiers())),
                  FromPixels(static_cast<int>(p.x()), MouseScale()), FromPixels(static_cast<int>(p.y()), MouseScale()));
    base(event);
  });
}

void ControlCore::HandleMouseMove(QWidget& self, QMouseEvent* event, const Base& base) {
  (void)self;
  form_->RunHandler([&] {
    const QPointF p = event->position();
    if (OnMouseMove)
      OnMouseMove(LegacyButtons(event->buttons()), ShiftState(static_cast<int>(event->modifiers())),
                  FromPixels(static_cast<int>(p.x()), MouseScale()), FromPixels(static_cast<int>(p.y()), MouseScale()));
    base(event);
  });
}

void ControlCore::HandleMouseRelease(QWidget& self, QMouseEvent* event, const Base& base) {
  form_->RunHandler([&] {
    const QPointF p = event->position();
    if (OnMouseUp)
      OnMouseUp(LegacyButton(event->button()), ShiftState(static_cast<int>(event->modifiers())),
                FromPixels(static_cast<int>(p.x()), MouseScale()), FromPixels(static_cast<int>(p.y()), MouseScale()));
    base(event);
    const bool click = pressed_inside_ && event->button() == Qt::LeftButton && self.rect().contains(p.toPoint());
    pressed_inside_ = false;
    if (click && !ClicksItself() && OnClick) OnClick();
  });
}

void ControlCore::HandleDoubleClick(QWidget& self, QMouseEvent* event, const Base& base) {
  (void)self;
  form_->RunHandler([&] {
    base(event);
    if (OnDblClick) OnDblClick();
  });
}

void ControlCore::HandleFocusIn(QWidget& self, QFocusEvent* event, const Base& base) {
  (void)self;
  base(event);
  Raise(OnGotFocus);
}

void ControlCore::HandleFocusOut(QWidget& self, QFocusEvent* event, const Base& base) {
  (void)self;
  base(event);
  // A window being taken down moves its focus away; nothing of it may run.
  if (!OnLostFocus || form_->state() == Form::State::kUnloaded) return;
  Forms& forms = form_->forms();
  forms.BeginFocusChange();
  Raise(OnLostFocus);
  forms.EndFocusChange();
}

}  // namespace dorva::ui
