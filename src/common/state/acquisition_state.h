#pragma once
// Process-wide values of image acquisition and silhouette measurement.
#include <array>
#include <cstdint>
#include <string>

namespace dorva {
struct AcquisitionState {
  // Machine port and output latch.
  int16_t UseParallelPort = 0;  // 1: parallel port of the hardware file; 0: I/O card at 0x301
  int32_t PortBase = 0;         // parallel port base address
  int16_t MarkingMachine = 0;   // 1: three-axis marking board present ("para.txt")
  uint8_t OutputLatch = 0;      // the byte last set for the machine port
  int16_t VacuumOff = 0;        // bit 5 mirrored (also called LampOn)
  int16_t LaserOff = 0;         // 1 = laser off (also called LaserOffFlag)
  int16_t LightsOn = 0;         // bit 7 mirrored

  // Motors: half-step phase indices 0..7 and step counters.
  int16_t Motor1Phase = 0;
  int16_t Motor2Phase = 0;
  int16_t Motor3Phase = 0;
  int16_t Motor1Energized = 0;
  int32_t Motor1Position = 0;
  int32_t HeightStepCount = 0;
  int16_t FocusStepCount = 0;
  std::array<int16_t, 8> HalfStepLow{};   // phase patterns on the low nibble
  std::array<int16_t, 8> HalfStepHigh{};  // the same on the high nibble

  // Pictures shown and stored.
  int16_t PhotoBank = 0;        // 0 views, 1 photos: slot = view + 81 x PhotoBank
  int16_t SeriesLength = 0;     // views of one turn
  int16_t ShownFrame = 0;
  int16_t ShownFrameAngle = 0;  // -1 forces the next frame display
  int16_t ViewIndex = 0;
  int16_t OverlayFrozen = 0;
  int16_t DrawScannedRowsRequest = 0;
  bool ImageSeriesReady = false;

  // Silhouette of the last scan: x at even, row at odd index; 49 is the top row.
  std::array<double, 50> ProfileLandmarks{};
  double ActualHeight = 0;      // stone height, side-view picture units

  // Results and statistics of the last measurement.
  double TikOpn = 0;            // culet size
  double TblOut = 0;            // table off-centre %
  double TikOut = 0;            // culet off-centre %
  double MeasuredStarLength = 0;
  double MeasuredUpperLength = 0;
  double GrdMax = 0, GrdMin = 0;        // girdle %
  double BotMax = 0, BotMin = 0;        // pavilion angle
  double TopMax = 0, TopMin = 0;        // crown angle
  double TopHgtMax = 0, TopHgtMin = 0;  // crown height %
  double PavMax = 0, PavMin = 0;        // pavilion depth %
  double TblMax = 0, TblMin = 0;        // table %
  double DiameterMean = 0;
  double CheckedDiameter = 0;
  double DiameterMin = 0, DiameterMax = 0;  // girdle width, picture units
  double ThinGirdleMean = 0, ThinGirdleMax = 0, ThinGirdleMin = 0;  // girdle minima %

  // Capture path: port, capture window, runs.
  double DelayUnitMicros = 10;       // one DelayLoop unit (1000 counts of the old busy-wait), microseconds
  int16_t PortWritesOff = 0;         // 1: marking board without a parallel port base; nothing is written
  int32_t CaptureWindow = 0;         // capture window handle; 0 before it is made
  int16_t CaptureConnected = 0;      // 1 once the capture driver connected
  int16_t CaptureFailureShown = 0;   // the failed connect has been reported
  int16_t FourViewMode = 0;
  bool ImagesHidden = false;         // menu "Hide &Images"
  int16_t Timer2Enabled = 0;         // the angle reader's timer as the runs leave it
  std::string FreezeCaption = "&Freeze";
  int16_t PhotomodeChecked = 0;      // check mark of "&Photomode"
};
}  // namespace dorva
