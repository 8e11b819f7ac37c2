/*
 * Moves bench calibration between the 100-slot records and the live values in SharedState. On
 * unload, each editor puts its boxes into the buffer and runs its Apply function on a copy of the
 * slots. With SaveLiveCalibration at 1, that function first writes live values into the slots,
 * then reads the slots back. The changed copy then returns to the buffer and is saved. The second
 * record relies on ZoomLevel and PixelsPerMm as the first one set them, so the first has to be
 * applied before it.
 */
#include "shell/settings/calibration.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <utility>

#include "platform/runtime/vb_number.h"

namespace dorva::settings {

namespace {

// A live value into its slot, rounded; one that no slot can hold leaves
// the slot as it was read.
template <typename T>
void Live(int16_t& slot, T value) {
  // A value that does not convert leaves the slot at what the record held, so one bad live value
  // does not spoil the rest of the record.
  if (std::optional<int16_t> v = vb::ToInt16(static_cast<double>(value))) slot = *v;
}

// CurrentPlan can lie outside the plan arrays. The callers then skip the per-plan values and still
// apply the rest of the record.
bool PlanSlot(int16_t current) { return current >= 0 && current < PlanRecord::kSlots; }

// The first record of a template file, when it holds a plausible one.
std::optional<vb::Int16Slots> TemplateSlots(const std::filesystem::path& file) {
  std::error_code ec;
  // The error_code form reports a missing or unreadable path as false instead of throwing.
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::array<char, vb::kInt16RecordLength> bytes{};
  // A file shorter than one record fails here and counts as no template; bytes after the first
  // record are not looked at.
  if (!in.read(bytes.data(), bytes.size())) return std::nullopt;
  vb::Int16Slots slots{};
  // The low byte comes first: 0x2C 0x01 gives 300 and 0xFF 0xFF gives -1. The uint8_t casts matter
  // because a negative char would sign-extend and overwrite the high byte.
  for (std::size_t i = 0; i < slots.size(); ++i)
    slots[i] = static_cast<int16_t>(static_cast<uint8_t>(bytes[2 * i]) | (static_cast<uint8_t>(bytes[2 * i + 1]) << 8));
  // A template passes the same test as the bench's own record, so one bad record is not replaced
  // by another.
  if (ImplausibleCalibration(slots)) return std::nullopt;
  return slots;
}

}  // namespace

double ScaleOfZoom(const vb::Int16Slots& s, int zoom_level) {
  int whole = 0, hundredths = 1;
  switch (zoom_level) {
    case 2:
      whole = 33, hundredths = 34;
      break;
    case 3:
      whole = 35, hundredths = 36;
      break;
    case 4:
      whole = 37, hundredths = 38;
      break;
    default:
      break;
  }
  // Dividing by 100.0 keeps the fraction: a pair of 45 and 68 gives 45.68, where an integer
  // division would give 45.
  double scale = s[static_cast<std::size_t>(whole)] + s[static_cast<std::size_t>(hundredths)] / 100.0;
  // The scale is used as a divisor, for example by DiameterCalibration::Load, so zero must not get
  // out.
  return scale <= 0 ? 1 : scale;
}

void ApplyCalibration1Slots(vb::Int16Slots& s, SharedState& st) {
  CalibrationValues& c = st.shell.calibration;
  PlanRecord& p = st.plan;
  std::array<double, 5>& discounts = st.records.CutDiscounts;
  const bool bruter = st.shell.settings.BruterMachine == 1;

  // This has to come before the slots are read below, otherwise the old record would overwrite the
  // live values it is meant to store.
  if (c.SaveLiveCalibration == 1) {
    Live(s[9], c.GaugeDiameter);
    Live(s[2], c.GaugeHeight);
    Live(s[0], c.SideScale1Whole);
    Live(s[1], c.SideScale1Hundredths);
    for (int i = 0; i < 4; ++i) Live(s[static_cast<std::size_t>(35 + i)], discounts[static_cast<std::size_t>(i)]);
    Live(s[48], discounts[4]);
    Live(s[10], p.BaseRow[0]);
    Live(s[11], c.TopAxisY);
    Live(s[12], c.TopAxisX);
    Live(s[16], c.SideAxisX);
    Live(s[28], c.MeasureBrightness);
    Live(s[29], c.MeasureContrast);
    // These three slots belong to a bruter machine. On other benches they are neither written here
    // nor read below, so the record keeps what it holds there.
    if (bruter) {
      Live(s[40], p.ZPos[0]);
      Live(s[22], c.BruterOffTime);
      Live(s[23], c.ZoetTime);
    }
  }

  const int16_t cur = st.CurrentPlan;
  c.SideScale1Whole = s[0];
  c.SideScale1Hundredths = s[1];
  c.GaugeHeight = s[2];
  c.StepsPerEighthTurn = s[3];
  c.StepDelay = s[4];
  c.OverlayWidth2 = s[6];
  c.SilhouetteThreshold = s[7];
  c.OverlayWidth1 = s[8];
  c.GaugeDiameter = s[9];
  if (PlanSlot(cur)) p.BaseRow[static_cast<std::size_t>(cur)] = s[10];
  c.TopAxisY = s[11];
  c.TopAxisX = s[12];
  c.TopViewUntilted = s[13];
  c.BruterLimit2 = s[14];
  c.TableOffsetRows = s[15];
  c.SideAxisX = s[16];
  c.BruterAZot = s[17];
  c.BruterCheckTime = s[18];
  c.BruterLimit1 = s[19];
  c.BruterAlternate = s[20];
  c.BruterAlternateTime = s[21];
  if (bruter) {
    c.BruterOffTime = s[22];
    c.ZoetTime = s[23];
    if (PlanSlot(cur)) p.ZPos[static_cast<std::size_t>(cur)] = s[40];
  }
  c.CaptureOffsetX = s[24];
  c.CaptureOffsetY = s[25];
  c.CaptureWidth = s[26];
  c.CaptureHeight = s[27];
  // The side axis height has no slot of its own. It is the middle of the picture, so a height of
  // 480 gives 240.
  c.SideAxisY = c.CaptureHeight * 0.5;
  c.MeasureBrightness = s[28];
  c.MeasureContrast = s[29];
  c.ZoomLevel = s[30];
  c.HeightCorrection = s[32];
  // Slots 35..38 and 48 carry the price discounts as well as the zoom 3/4
  // pairs and EdgeOffsetX; both read the same slots.
  for (int i = 0; i < 4; ++i) discounts[static_cast<std::size_t>(i)] = s[static_cast<std::size_t>(35 + i)];
  discounts[4] = s[48];
  c.GraphOffsetX = s[41];
  c.GraphOffsetY = s[42];
  c.OverlayLeft = s[43];
  c.OverlayTop = s[44];
  c.OverlayLeft3 = s[45];
  c.OverlayTop3 = s[46];
  c.EdgeWindow = s[47];
  c.EdgeOffsetX = s[48];

  // ZoomLevel must already be in from slot 30, as it picks the pair: at level 2 with 91 in slot 33
  // and 36 in slot 34 the scale is 91.36.
  c.PixelsPerMm = ScaleOfZoom(s, c.ZoomLevel);

  // With one camera the top view takes over the side view's axis, plan positions and scale. This
  // stands last because it copies values set above and replaces the TopAxisX just read from slot
  // 12.
  if (st.shell.settings.DualCamera == 0) {
    c.TopAxisX = c.SideAxisX;
    if (PlanSlot(cur)) {
      p.TopX[static_cast<std::size_t>(cur)] = p.SideX[static_cast<std::size_t>(cur)];
      p.TopY[static_cast<std::size_t>(cur)] = p.SideY[static_cast<std::size_t>(cur)];
    }
    c.TopPixelsPerMm = c.PixelsPerMm;
  }
}

bool ApplyCalibration2Slots(vb::Int16Slots& s, SharedState& st) {
  CalibrationValues& c = st.shell.calibration;
  bool live = c.SaveLiveCalibration == 1;
  if (live) {
    Live(s[28], c.LiveBrightness);
    Live(s[29], c.LiveContrast);
  }
  // After a live write this reads back the rounded values, so memory and record agree.
  c.LiveBrightness = s[28];
  c.LiveContrast = s[29];
  c.TopPixelsPerMm = ScaleOfZoom(s, c.ZoomLevel);
  // With one camera the scale of this record is dropped in favour of the side camera's, which
  // ApplyCalibration1Slots has worked out.
  if (st.shell.settings.DualCamera == 0) c.TopPixelsPerMm = c.PixelsPerMm;
  return live;
}

const EditorLayout& Calibration1Editor::Layout() {
  // A static layout is built once and outlives the editors, whose constructor hands a reference to
  // it to the base class.
  static const EditorLayout layout{"form1", "Calibration-1", RecordKind::kInt16, vb::kInt16RecordLength,
                                   vb::kInt16RecordLength, vb::kInt16RecordLength, kCalibrationBoxes, -1};
  return layout;
}

Calibration1Editor::Calibration1Editor(SettingsContext& ctx) : SettingsEditor(ctx, Layout()) {}

std::optional<std::string> ImplausibleCalibration(const vb::Int16Slots& s) {
  // Builds the reason as text, such as "the picture width 0 is outside 1..2048". The checks below
  // run in order and the first failure is the one told.
  auto outside = [&](const char* what, int slot, int low, int high) -> std::optional<std::string> {
    const int v = s[static_cast<std::size_t>(slot)];
    if (v >= low && v <= high) return std::nullopt;
    return std::string(what) + " " + std::to_string(v) + " is outside " + std::to_string(low) + ".." +
           std::to_string(high);
  };
  if (auto why = outside("the picture width", 26, 1, kMaxPictureSide)) return why;
  if (auto why = outside("the picture height", 27, 1, kMaxPictureSide)) return why;
  // 32767 is the largest value a slot can hold, so in effect this refuses zero and negative steps.
  if (auto why = outside("the steps of an eighth turn", 3, 1, 32767)) return why;
  // Compared in whole hundredths: 0 and 50 pass as 0.5, while 1 and -100 add up to 0 and fail. The
  // pairs of zoom steps 2 to 4 are not tested.
  if (s[0] * 100 + s[1] <= 0) return std::string("the scale is not above 0 pixels a mm");
  return std::nullopt;
}

namespace {
vb::Int16Slots SlotsOf(const vb::Bytes& record) {
  // A short record is filled up with zeros. One that ends before bytes 52 and 53 thus has a
  // picture width of 0 in slot 26 and is refused by ImplausibleCalibration.
  vb::Bytes padded(vb::kInt16RecordLength, 0);
  std::copy_n(record.begin(), std::min(record.size(), padded.size()), padded.begin());
  return vb::UnpackInt16Slots(padded);
}
}  // namespace

std::optional<std::string> Calibration1Editor::ImplausibleRecord(const vb::Bytes& record) const {
  if (std::optional<std::string> why = ImplausibleCalibration(SlotsOf(record)))
    return "holds no calibration a bench can have (" + *why + ")";
  return std::nullopt;
}

std::optional<std::string> Calibration2Editor::ImplausibleRecord(const vb::Bytes& record) const {
  const vb::Int16Slots s = SlotsOf(record);
  // Zero is within range for both, so a record of zeros passes this check, unlike the one for the
  // first calibration.
  for (auto [slot, what] : {std::pair{28, "the live brightness"}, std::pair{29, "the live contrast"}}) {
    const int v = s[static_cast<std::size_t>(slot)];
    if (v < 0 || v > 255) return "holds " + std::string(what) + " " + std::to_string(v) + " (outside 0..255)";
  }
  return std::nullopt;
}

void Calibration1Editor::ApplyOnUnload() {
  BoxesIntoBuffer();
  vb::Int16Slots slots = Int16Buffer();
  // At start-up an empty, torn or foreign record would measure every stone
  // wrong without a word: it is told once and the template's record used.
  if (!ctx_.state.shell.StartupDone && !ctx_.template_folder.empty() && !holding_file()) {
    if (std::optional<std::string> why = ImplausibleCalibration(slots)) {
      // The template carries the same file name as the record it stands in for.
      std::optional<vb::Int16Slots> shipped = TemplateSlots(ctx_.template_folder / BuildFileName());
      // The flag sits in the shared context, not in the editor, so a later editor on the same
      // context does not repeat the message.
      if (!ctx_.calibration_fallback_told) ctx_.op.Tell("The settings file " + BuildFileName() + " holds no calibration a bench can have (" + *why + "). " +
                       (shipped ? "The station template's values are used for this run; the file is left as it is "
                                  "until the bench is calibrated."
                                : std::string("No station template is at hand: calibrate the bench.")),
                   "File Error", Icon::Exclamation);
      ctx_.calibration_fallback_told = true;
      if (shipped) {
        // Returning here skips the save, so the template's values reach memory while the bench's
        // own file stays unchanged.
        ApplyCalibration1Slots(*shipped, ctx_.state);
        return;
      }
    }
  }
  ApplyCalibration1Slots(slots, ctx_.state);
  // The slots may have taken live values, so they go back into the buffer before the save; without
  // this the file would keep the old ones.
  SetInt16Buffer(slots);
  (void)SaveCurrentRecord();
}

const EditorLayout& Calibration2Editor::Layout() {
  static const EditorLayout layout{"rec2", "Calibration-2", RecordKind::kInt16, vb::kInt16RecordLength,
                                   vb::kInt16RecordLength, vb::kInt16RecordLength, kCalibrationBoxes, -1};
  return layout;
}

Calibration2Editor::Calibration2Editor(SettingsContext& ctx) : SettingsEditor(ctx, Layout()) {}

void Calibration2Editor::ApplyOnUnload() {
  BoxesIntoBuffer();
  vb::Int16Slots slots = Int16Buffer();
  // True comes back only after a live write, the one case in which the Parameter window is
  // restored.
  if (ApplyCalibration2Slots(slots, ctx_.state)) ctx_.services.RestoreParameterWindow();
  SetInt16Buffer(slots);
  (void)SaveCurrentRecord();
}

}  // namespace dorva::settings
