/*
 * Builds the tool bar's controls in the constructor and turns clicks and keys on them into calls
 * on the dispatcher, the menu actions, the fitting window and the devices. Handlers that start
 * work ask Gate first, so a long run is not entered again from here; the straight-fits box only
 * stores its value and does not ask. The results list works in two ways: tied to the fitting
 * core's model by AttachResults, it hands events to the core and redraws its rows from the model's
 * Changed callback; untied, it uses the fitting window's handlers. The tie is made on load and
 * undone on unload, because the callback holds this window.
 */
#include "shell/ui/main14.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QPixmap>
#include <cmath>
#include <cstdlib>

#include "platform/runtime/vb_number.h"
#include "shell/menus/menu_actions.h"

namespace dorva::shell {

namespace {

constexpr int kLeftButton = 1;
constexpr int kCtrl = 2;

struct Picture {
  int number;  // ImageN
  const char* tip;
  int x;       // twips
  int digit;   // Ctrl+digit; -1 for the two split pictures
};

// Rows run by x, not by image number or digit, and the two numbers differ: Image5 sends Ctrl+1
// while Image1 sends Ctrl+7. Among the rows with digit -1, BuildPictures picks out number 2 and
// treats whatever else is there as the split command.
const Picture kPictures[] = {
    {7, "Cancel the Process", 0, 0},
    {5, "Capture the Images and Best Fit", 480, 1},
    {6, "Load from Stored Images and Best Fit", 1080, 2},
    {11, "Straight Fits Only", 1560, 4},
    {3, "Fast Best Fit with Rotation ((20 degrees only)", 2160, 5},
    {12, "Get best plan by rotating in 360 degrees", 2640, 6},
    {10, "Best Fit from Parameters", 3240, 9},
    {9, "Rotate the Motor for Marking", 3720, 8},
    {1, "Remap the 3D Object from with the Images", 4320, 7},
    {4, "Find the Initial Position", 4800, 3},
    {2, "Mark the Line for Splitting", 6000, -1},
    {8, "Split the Object Now", 6360, -1},
};

// Plain pictograms that fit the tool tips.
QPixmap Icon(int number) {
  // A number with no case below comes back as the bare grey square, so a new row in kPictures
  // needs a case of its own here.
  QPixmap pm(30, 30);
  pm.fill(QColor(192, 192, 192));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(QColor(0, 0, 128), 2);
  p.setPen(pen);
  switch (number) {
    case 7:  // cancel
      p.setPen(QPen(QColor(200, 0, 0), 4));
      p.drawLine(7, 7, 23, 23);
      p.drawLine(23, 7, 7, 23);
      break;
    case 5:  // capture: a camera
      p.setBrush(QColor(60, 60, 60));
      p.drawRect(5, 10, 20, 13);
      p.setBrush(QColor(220, 220, 255));
      p.drawEllipse(QPoint(15, 16), 4, 4);
      break;
    case 6:  // stored images: a folder
      p.setBrush(QColor(230, 200, 80));
      p.drawRect(5, 11, 20, 13);
      p.drawRect(5, 8, 8, 3);
      break;
    case 11:  // straight fits: upright bars
      for (int x : {9, 15, 21}) p.drawLine(x, 6, x, 24);
      break;
    case 3:  // fast fit with a turn
      // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock: this
      // arc starts at 30 degrees and spans 240.
      p.drawArc(6, 6, 18, 18, 30 * 16, 240 * 16);
      p.drawLine(22, 10, 24, 16);
      break;
    case 12:  // full turn
      p.drawEllipse(6, 6, 18, 18);
      p.drawText(QRect(0, 0, 30, 30), Qt::AlignCenter, "360");
      break;
    case 10:  // parameters
      p.drawText(QRect(0, 0, 30, 30), Qt::AlignCenter, "P");
      p.drawRect(5, 5, 20, 20);
      break;
    case 9:  // turn the motor
      p.drawEllipse(8, 8, 14, 14);
      p.drawLine(15, 15, 22, 8);
      break;
    case 1:  // remap: a cube
      p.drawRect(6, 11, 13, 13);
      p.drawLine(6, 11, 11, 6);
      p.drawLine(19, 11, 24, 6);
      p.drawLine(11, 6, 24, 6);
      p.drawLine(24, 6, 24, 19);
      p.drawLine(19, 24, 24, 19);
      break;
    case 4:  // initial position: a crosshair
      p.drawEllipse(8, 8, 14, 14);
      p.drawLine(15, 3, 15, 27);
      p.drawLine(3, 15, 27, 15);
      break;
    case 2:  // the line to split along
      p.setPen(QPen(QColor(200, 0, 0), 2, Qt::DashLine));
      p.drawLine(5, 25, 25, 5);
      break;
    case 8:  // split
      p.drawLine(5, 25, 25, 5);
      p.drawEllipse(4, 17, 8, 8);
      p.drawEllipse(18, 17, 8, 8);
      break;
  }
  return pm;
}

}  // namespace

// ctx is dereferenced here and must not be null, while results may be. Neither object is copied,
// so both must outlive the window.
Main14::Main14(ui::Forms& forms, const std::string& name, ShellContext* ctx, ToolBarResults* results)
    : ui::Form(forms, name), c_(*ctx), results_(results) {
  SetCaption("ToolBar Window");
  SetClientSize(7800, 1530);
  BuildPictures();
  BuildButtons();
  BuildResults();
}

// LongRunDepth is a depth, not a flag: nested runs must all have ended, bringing it back to 0,
// before an ordinary click passes.
bool Main14::Gate(bool stop) const { return stop || c_.s.shell.LongRunDepth == 0; }

ui::Label* Main14::Image(int number) const { return images_.Find(number); }

void Main14::BuildPictures() {
  for (const Picture& pic : kPictures) {
    ui::Label& image = images_.Create(*this, pic.number);
    image.setObjectName(QString("Image%1").arg(pic.number));
    image.setPixmap(Icon(pic.number));
    image.SetToolTipText(pic.tip);
    image.Move(pic.x, 0, 480, 480);
    // The click handler outlives this loop, so it captures its own copy of the digit.
    const int digit = pic.digit;
    if (digit >= 0) {
      image.OnClick = [this, digit] {
        // Only digit 0, the cancel picture, passes during a long run. The key code is built from
        // the character: digit 5 gives '0' + 5 = 53, the code of the key 5.
        if (Gate(digit == 0)) c_.dispatcher().HotKeyCommand('0' + digit, kCtrl);
      };
    } else if (pic.number == 2) {
      image.OnClick = [this] {
        if (Gate()) c_.dispatcher().CharKeyCommand('m');
      };
    } else {
      image.OnClick = [this] {
        if (Gate()) menus::SplitCommand(c_);
      };
    }
  }
}

void Main14::BuildButtons() {
  Check1 = new ui::CheckBox(*this, "Check1");
  Check1->SetCaption("S");
  Check1->SetToolTipText("Click Here for Straight Fits Only");
  Check1->Move(5400, 120, 480, 300);
  // Takes effect at once and is not gated, so the setting can change while a run is under way.
  Check1->OnClick = [this] { c_.s.shell.settings.StraightFit = static_cast<int16_t>(Check1->Value()); };

  struct Button {
    ui::CommandButton** slot;
    const char* name;
    const char* caption;
    const char* tip;
    int y;
  };
  const Button buttons[] = {
      {&Command1, "Command1", "&Photo", "Click for Photo / Real view toggle", 0},
      {&Command2, "Command2", "&Reset", "Reset the Model to 0 degree (Srart)", 240},
      {&Command3, "Command3", "&Load",
       "Load only the data with Right Click and all Images with all data with Left key", 480},
      {&Command4, "Command4", "&Save",
       "Save only the data with Right Click and all Images with all data with Left key", 720},
      {&Command5, "Command5", "&3D", "", 960},
      {&Command6, "Command6", "&Image", "", 1200},
  };
  for (const Button& b : buttons) {
    auto* button = new ui::CommandButton(*this, b.name);
    button->SetCaption(b.caption);
    if (*b.tip) button->SetToolTipText(b.tip);
    button->Move(7080, b.y, 720, 240);
    *b.slot = button;
  }
  Command1->OnClick = [this] {
    if (Gate()) PhotoLiveToggle();
  };
  Command2->OnClick = [this] {
    // Parks the motor first, then puts the shared view state back to scale 1 and zero angles
    // before the main window comes to the front.
    if (!Gate()) return;
    c_.machine().ParkMotor();
    c_.s.shell.ViewScale = 1;
    c_.s.shell.ViewAngle = c_.s.shell.ViewRotX = c_.s.shell.ViewRotZ = 0;
    c_.windows.Activate("main1");
  };
  // Uses mouse down because a click does not tell which button was pressed. Any button other than
  // the left one counts as the right: left asks for 3, the others for 5.
  Command3->OnMouseDown = [this](int button, int, double, double) {
    if (Gate()) c_.devices.ShowRoughDirectoryDialog(button == kLeftButton ? 3 : 5);
  };
  Command4->OnMouseDown = [this](int button, int, double, double) {
    if (Gate()) c_.devices.ShowRoughDirectoryDialog(button == kLeftButton ? 0 : 2);
  };
  Command5->OnClick = [this] {
    if (!Gate()) return;
    menus::Show3DSwitch(c_);
    c_.windows.Activate("main1");
  };
  Command6->OnClick = [this] {
    if (!Gate()) return;
    menus::ImagesSwitch(c_);
    c_.windows.Activate("main1");
  };
}

void Main14::BuildResults() {
  lstresults = new ui::ListBox(*this, "lstresults");
  lstresults->SetToolTipText(
      "Double Click or Enter to Load the Results ,  up/down Arrow to move , DEL  to Remove , INSERT to Add New , C "
      "to Delete All Entries");
  lstresults->Move(120, 600, 4695, 840);
  // With the fitting core's list shown, its store handles the events.
  lstresults->OnClick = [this] {
    // Without a tied model a single click does nothing; only double click and keys have a fallback
    // in the fitting window.
    if (!Gate() || !shown_ || !results_ || !results_->core) return;
    // The model must have the clicked row before the core's handler runs, since the core works on
    // its own model and not on this list box.
    shown_->SetListIndex(lstresults->ListIndex());
    results_->core->lstResults_Click();
    if (results_->after) results_->after();
  };
  lstresults->OnDblClick = [this] {
    if (!Gate()) return;
    // The core and the fitting window are alternatives: one event goes to one of them, never to
    // both. The after hook runs only on the core's path.
    if (shown_ && results_ && results_->core) {
      results_->core->lstResults_DblClick();
      if (results_->after) results_->after();
    } else {
      c_.fitting().cmdRstCfg_Click();
    }
  };
  lstresults->OnKeyDown = [this](int& key_code, int) {
    if (!Gate()) return;
    if (shown_ && results_ && results_->core) {
      results_->core->lstResults_KeyDown(key_code);
      if (results_->after) results_->after();
    } else {
      ResultsKeyDown(key_code);
    }
  };
  const char* pieces[] = {"First Peice. Clcik to Select",  "Second Peice. Clcik to Select",
                          "Third Peice. Clcik to Select",  "Fourth Peice. Clcik to Select",
                          "Fifth Peice. Clcik to Select",  "Sixth Peice. Clcik to Select"};
  for (int i = 0; i < 8; ++i) {
    ui::Label& l = Label1.Create(*this, i);
    if (i < 6) {
      l.SetCaption("0.000C");
      l.SetToolTipText(pieces[i]);
      // Two rows of three: piece 4 lands at x = 5160 + 1 * 600 = 5760 and y = 600 + 1 * 240 = 840.
      l.Move(5160 + (i % 3) * 600, 600 + (i / 3) * 240, 600, 240);
      l.SetVisible(false);  // until a split
    } else {
      l.SetCaption(i == 6 ? "&Undo" : "&Original");
      l.SetToolTipText(i == 6 ? "Click to Undo the Cut" : "Click for Original 3D");
      l.Move(i == 6 ? 5160 : 5760, 1080, 600, 240);
    }
    l.SetBorderStyle(1);
    // Undo and Original share this path with the pieces, so SelectSplitPiece receives 6 and 7 for
    // them.
    l.OnClick = [this, i] {
      if (Gate()) c_.fitting().SelectSplitPiece(i);
    };
  }
  Label3 = new ui::Label(*this, "Label3");
  Label3->SetCaption("0.000C");
  Label3->SetToolTipText("Total Weight of this Rough");
  Label3->SetBorderStyle(1);
  Label3->Move(6360, 1080, 600, 240);
}

void Main14::OnLoad() {
  // Any non-zero setting shows as checked: a stored -1 becomes 1 in the box.
  Check1->SetValue(c_.s.shell.settings.StraightFit != 0 ? 1 : 0);
  AttachResults();
}

void Main14::OnUnload(bool&) {
  DetachResults();
  c_.windows.SetMenuChecked("tlbwin", -1, false);
}

void Main14::AttachResults() {
  // Clears the callback on the previous model before shown_ is overwritten; otherwise the old
  // model would go on calling this window. When there is no new core, the list ends up untied and
  // keeps the rows it last showed.
  DetachResults();
  if (!results_ || !results_->core) return;
  shown_ = &results_->core->Results().lstresults();
  // The model has one Changed slot, so setting it here replaces whatever was in it. The direct
  // ShowResults call after it brings in rows that were added before the tie.
  shown_->Changed = [this] { ShowResults(); };
  ShowResults();
}

void Main14::DetachResults() {
  // Both halves matter: the model drops its pointer to this window, and a null shown_ sends later
  // list events to the fallback handlers.
  if (shown_) shown_->Changed = nullptr;
  shown_ = nullptr;
}

void Main14::ShowResults() {
  if (!shown_) return;
  // Changing the rows raises Click; that would hand the index back to the model.
  const QSignalBlocker quiet(lstresults);
  const std::vector<fitting::ResultsLine>& lines = shown_->Lines();
  // Compares text and item data row by row and stops at the first difference. When only the
  // selection moved, the rows are left in place instead of being cleared and filled again.
  bool same = lstresults->ListCount() == shown_->ListCount();
  for (int i = 0; same && i < shown_->ListCount(); ++i) {
    const fitting::ResultsLine& line = lines[static_cast<size_t>(i)];
    same = lstresults->List(i) == line.Text && lstresults->ItemData(i) == line.ItemData;
  }
  if (!same) {
    lstresults->Clear();
    for (const fitting::ResultsLine& line : lines) {
      lstresults->AddItem(line.Text);
      lstresults->SetItemData(lstresults->ListCount() - 1, line.ItemData);
    }
  }
  // Runs after any refill, because clearing the rows also loses the list box's selection. It is
  // still under the signal blocker, so no Click comes back from it.
  if (lstresults->ListIndex() != shown_->ListIndex()) lstresults->SetListIndex(shown_->ListIndex());
}

// The caption is rebuilt at each paint, so a changed CurrentLab shows at the next repaint without
// a separate notice.
void Main14::OnPaint() { SetCaption(kToolBarCaption + c_.s.shell.CurrentLab); }

// Does not ask Gate itself; the list's key handler has done so before calling it, and another
// caller must do the same. The codes are virtual key codes: 46 Delete, 45 Insert, 13 Enter, 67 the
// letter C.
void Main14::ResultsKeyDown(int key_code) {
  switch (key_code) {
    case 46:
      c_.fitting().cmdDelResult_Click();
      break;
    case 45: {
      c_.fitting().convertto_Click();
      float yield = 1;
      c_.fitting().AddResult(yield);
      break;
    }
    case 13:
      c_.fitting().cmdRstCfg_Click();
      break;
    case 67: {
      const MessageRequest first{"Delete All Entries ?", "Delete All Records", Buttons::YesNo, Icon::Critical, 2};
      // Anything but Yes to either question leaves the rows alone.
      if (c_.op.Message(first) != Answer::Yes) break;
      const MessageRequest second{"Confirm - Delete All Entries ?", "Confirm Delete All Records", Buttons::YesNo,
                                  Icon::Critical, 2};
      if (c_.op.Message(second) != Answer::Yes) break;
      lstresults->Clear();  // the fit results themselves stay with the fitting window
      break;
    }
    default:
      break;
  }
}

void Main14::PhotoLiveToggle() {
  SharedState& s = c_.s;
  // The running marking is recognised by the exact label text, trailing blanks included, so
  // kMarkingInProgress must match what the marking window shows.
  if (c_.windows.LabelCaption("mark11", "Label7", -1) == kMarkingInProgress) return;
  if (s.shell.PhotoMode == 1) {
    // Back to live: turn the stone to the angle that was shown.
    double target = s.shell.ViewAngle;
    // Brings a negative view angle into the spindle's range: -30 becomes 330. With the spindle at
    // 300 and 10 steps per degree, d is 30 and the motor makes 300 steps in direction 0.
    if (target < 0) target += 360;
    const double d = target - s.machine.SpindleDegree;
    const double steps = s.machine.DegreeSteps;
    const int direction = d < 0 ? 1 : 0;
    const auto n = static_cast<int16_t>(vb::CInt(std::fabs(d) * steps));
    for (int i = 0; i < n; ++i) c_.devices.StepMotor(1, direction);
    // Books the whole steps really sent, not the target, so the rounding in n does not build up as
    // an error in the angle. With no steps per degree set, n is 0 and the division is skipped.
    if (steps > 0) s.machine.SpindleDegree += (direction == 1 ? -n : n) / steps;
    c_.machine().ShowHeadPosition();
    c_.windows.SetMenuChecked("pphoto", -1, false);
    s.shell.PhotoMode = 0;
    c_.windows.SetMainPictureFile("");
    c_.windows.SetMenuCaption("freez", -1, "&Freeze");
    s.shell.FrameFrozen = 0;
    Command1->SetCaption("&Live");
    // Timer 2 was stopped on entering photo mode and comes back only when an angle reader port is
    // set.
    if (s.shell.settings.AngleReaderPort > 0) c_.windows.SetTimerEnabled(2, true);
  } else {
    s.shell.PhotoMode = 1;
    // Stopped before the spindle angle is taken over as the view angle, from which the way back to
    // live works out its turn.
    c_.windows.SetTimerEnabled(2, false);
    s.shell.ViewAngle = s.machine.SpindleDegree;
    s.acq.ShownFrameAngle = -1;
    Command1->SetCaption("&Photo");
  }
  c_.windows.Activate("main1");
  // Shared by both directions: the refresh key goes out only after the new mode is fully in the
  // state.
  c_.dispatcher().CharKeyCommand(kRefreshKey);
}

}  // namespace dorva::shell
