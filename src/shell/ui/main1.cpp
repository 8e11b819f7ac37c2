#include "shell/ui/main1.h"

#include <QCloseEvent>

#include "planning/weight_class.h"
#include "platform/runtime/vb_text.h"
#include "shell/menus/menu_actions.h"
#include "shell/menus/menu_table.h"
#include "shell/startup/main1_load.h"

namespace dorva::shell {

Main1::Main1(ui::Forms& forms, const std::string& name, ShellContext* ctx, PictureMouse* mouse)
    : ui::Form(forms, name), c_(*ctx), mouse_(mouse) {
  SetCaption("DORVA");
  SetScaleMode(ui::ScaleMode::kPixels);
  BuildMenus();
  BuildControls();
  BuildTimers();
  SetClientSize(ui::PixelsToTwips(kDesignedScaleWidth), ui::PixelsToTwips(kDesignedScaleHeight));
  close_poll_.setInterval(50);
  QObject::connect(&close_poll_, &QTimer::timeout, [this] {
    if (c_.s.shell.LongRunDepth > 0) return;
    close_poll_.stop();
    this->forms().Unload(Name());
  });
  live_.setInterval(kLiveMillis);
  QObject::connect(&live_, &QTimer::timeout, [this] { RefreshLive(); });
}

void Main1::RefreshLive() {
  raster::Image frame;
  if (c_.devices.LiveFrame(frame)) {
    Piicture1->SetUnderlay(std::move(frame));
  } else if (Piicture1->HasUnderlay()) {
    Piicture1->SetUnderlay({});
  }
  const acquisition::PictureControl::MenuMarks marks = acquisition::PictureControl::MarksOf(c_.s);
  if (ui::Menu* freeze = Item("freez"); freeze && freeze->Caption() != marks.freeze) freeze->SetCaption(marks.freeze);
  if (ui::Menu* photo = Item("pphoto"); photo && photo->Checked() != marks.photomode) photo->SetChecked(marks.photomode);
}

ui::Menu* Main1::Item(const std::string& name, int index) const {
  auto it = items_.find({name, index});
  return it == items_.end() ? nullptr : it->second;
}

void Main1::BuildMenus() {
  for (const menus::MenuItemDef& d : menus::MainMenuTable()) {
    ui::Menu* item = nullptr;
    if (d.parent.empty()) {
      item = &AddMenu(d.name, d.caption, d.index);
    } else {
      ui::Menu* parent = Item(d.parent);
      if (!parent) continue;
      item = &parent->AddItem(d.name, d.caption, d.index);
    }
    item->SetChecked(d.checked);
    item->SetEnabled(d.enabled);
    item->SetVisible(d.visible);
    if (d.action.kind != menus::ActionKind::kNone) {
      const menus::MenuItemDef* def = &d;
      item->OnClick = [this, def] { menus::RunMenuItem(c_, *def); };
    }
    items_[{d.name, d.index}] = item;
  }
}

void Main1::BuildControls() {
  Piicture1 = new ui::PictureBox(*this, "Piicture1");
  Piicture1->Move(0, 0, kDesignedScaleWidth, kDesignedScaleHeight);
  picture_.SetScaleMode(raster::ScaleMode::Pixel);
  Piicture1->Attach(&picture_);
  Piicture1->SetTabStop(true);
  Piicture1->OnKeyPress = [this](int& key_ascii) { c_.dispatcher().CharKeyCommand(key_ascii); };
  Piicture1->OnKeyUp = [this](int& key_code, int shift) { c_.dispatcher().HotKeyCommand(key_code, shift); };
  Piicture1->OnMouseDown = [this](int b, int s, double x, double y) { mouse_->MouseDown(b, s, x, y); };
  Piicture1->OnMouseMove = [this](int b, int s, double x, double y) { mouse_->MouseMove(b, s, x, y); };
  Piicture1->OnMouseUp = [this](int b, int s, double x, double y) { mouse_->MouseUp(b, s, x, y); };
  Piicture1->OnDblClick = [this] { mouse_->DblClick(); };

  for (int i = 0; i <= 8; ++i) {
    ui::Label& l = Label1.Create(*this, i);
    l.Move(8 + 70 * i, 8, 66, 16);
    l.SetBackColor(0xFFFFFF);
    l.raise();
  }
  ui::Label& status = Label2.Create(*this, 0);
  status.Move(0, kDesignedScaleHeight - 20, kDesignedScaleWidth, 18);
  status.SetBackColor(0x00FFFF);
  status.SetVisible(false);
  status.raise();
  Label3 = new ui::Label(*this, "Label3");
  Label3->SetCaption("LASER");
  Label3->SetForeColor(0x0000FF);
  Label3->Move(kDesignedScaleWidth - 60, 8, 50, 16);
  Label3->SetVisible(false);
  Label3->OnClick = [this] { menus::RunMenuItem(c_, "refr"); };
  ProgressBar1 = new QProgressBar(client());
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setGeometry(0, kDesignedScaleHeight - 16, kDesignedScaleWidth, 16);
  ProgressBar1->setVisible(false);
}

void Main1::BuildTimers() {
  const int intervals[] = {10000, 500, 500, 1000};
  for (int n = 1; n <= 4; ++n) {
    auto t = std::make_unique<ui::Timer>(*this, "Timer" + std::to_string(n));
    t->SetInterval(intervals[n - 1]);
    t->SetEnabled(n == 1);  // only the homing timer runs from the start
    timers_[static_cast<std::size_t>(n - 1)] = std::move(t);
  }
  TimerN(1).OnTimer = [this] { menus::Timer1Tick(c_); };
  TimerN(2).OnTimer = [this] { menus::Timer2Tick(c_); };
  TimerN(3).OnTimer = [this] {
    ProportionDisplay blink;
    BlinkCriticalWeight(c_.s, vb::Now(), blink.main11);
    c_.windows.ApplyDisplay(blink);
  };
  TimerN(4).OnTimer = [this] { menus::Timer4Tick(c_); };
}

void Main1::OnLoad() {
  RunMain1Load(c_);
  live_.start();
}

void Main1::OnUnload(bool&) {
  close_poll_.stop();
  live_.stop();
  RunShutdown(c_);
}

void Main1::OnResize() {
  if (in_resize_ || state() != State::kLoaded) return;
  in_resize_ = true;
  menus::ResizeMain(c_);
  in_resize_ = false;
}

void Main1::OnPaint() {
  menus::RepaintMain(c_);
  Piicture1->update();
}

void Main1::OnKeyPress(int& key_ascii) { c_.dispatcher().CharKeyCommand(key_ascii); }

void Main1::OnKeyUp(int& key_code, int shift) { c_.dispatcher().HotKeyCommand(key_code, shift); }

void Main1::CloseAfterRun() {
  c_.s.shell.AbortRequest = -1;
  c_.s.shell.EscapeStop = -1;
  if (!close_poll_.isActive()) close_poll_.start();
}

void Main1::closeEvent(QCloseEvent* event) {
  // Shutting down inside a run would write files the run is still changing.
  if (c_.s.shell.LongRunDepth > 0) {
    event->ignore();
    CloseAfterRun();
    return;
  }
  ui::Form::closeEvent(event);
}

}  // namespace dorva::shell
