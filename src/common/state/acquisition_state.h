#pragma once
// Process-wide values of image acquisition and silhouette measurement.
#include <array>
#include <cstdint>
#include <string>

namespace dorva {
// Per-view results of the last rotating measurement: view 2k is the left
// half, 2k + 1 the right half of the picture at position k.
struct ViewMeasurementRecord {
  static constexpr int kViews = 16;
  std::array<double, kViews> Diameter{};            // girdle width, picture units
  std::array<double, kViews> PavilionAngle{};       // degrees (0.1)
  std::array<double, kViews> CrownAngle{};          // degrees (0.1)
  std::array<double, kViews> CrownHeightPercent{};  // % of Diameter (0.1)
  std::array<double, kViews> GirdlePercent{};       // % of Diameter (0.1)
  std::array<double, kViews> TablePercent{};        // % of Diameter, both halves alike
  std::array<double, kViews> TotalDepth{};          // % of Diameter, both halves alike
  std::array<double, kViews> NearGirdleAngle{};     // princess only, degrees
  std::array<float, kViews> Culet{};                // always 0
};

// The second face of the 8 x 2 measurement.
struct SecondFaceRecord {
  static constexpr int kViews = 16;
  std::array<double, kViews> Diameter{};
  std::array<double, kViews> PavilionAngle{};
  std::array<double, kViews> CrownAngle{};
  std::array<double, kViews> CrownHeightPercent{};
  std::array<double, kViews> GirdlePercent{};
};

// Per-direction means of two views (directions 0..7). NearGirdleAngle is
// also read as TablePercentB by the export and the facet report.
struct DirectionRecord {
  std::array<double, 8> Diameter{};  // picture units, 0.01 mm steps
  std::array<double, 8> PavilionAngle{};
  std::array<double, 8> CrownAngle{};
  std::array<double, 8> CrownHeightPercent{};
  std::array<double, 8> GirdlePercent{};
  std::array<double, 8> TablePercent{};
  std::array<double, 8> TotalDepth{};
  std::array<double, 9> NearGirdleAngle{};  // slot 8 = slot 0
};

struct SecondFaceDirectionRecord {
  std::array<double, 8> Diameter{};
  std::array<double, 8> PavilionAngle{};
  std::array<double, 8> CrownAngle{};
  std::array<double, 8> CrownHeightPercent{};
};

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

  // Silhouette scan: edge x per picture row (index = scan row + GraphOffsetY),
  // never cleared between scans except by the fresh scan.
  static constexpr int kEdgeRows = 2048;
  std::array<double, kEdgeRows> LeftEdgeX{};
  std::array<double, kEdgeRows> RightEdgeX{};
  std::array<double, kEdgeRows> ColumnTopRow{};  // per x column, gradient scan
  double TopProfileStartX = 0, TopProfileEndX = 0;
  double LeftScanStart = 0, LeftScanEnd = 0;    // threshold scan windows (scratch x)
  double RightScanStart = 0, RightScanEnd = 0;

  // Edge-angle fits and the width measurements of the sweeps.
  double AngleFirstRow = 0, AngleLastRow = 0;
  float EdgeAngle = 0;   // degrees, kept when a fit fails
  double HeightSum = 0;

  // Run values of the measuring sequences.
  int16_t SecondFaceActive = 0;
  int16_t MeasureAllDirections = 0;  // 1: on-the-screen mode, the turntable stays
  int16_t TwoBottomsOnly = 0;
  double PlannedCrownAngle = 0;
  double PlannedGirdle = 0;

  // Results of the last rotating measurement.
  ViewMeasurementRecord ViewMeasurement;
  SecondFaceRecord SecondFaceMeasurement;
  DirectionRecord Direction;
  SecondFaceDirectionRecord SecondFaceDirection;
  std::array<float, 9> DirectionGirdleThickness{};
  std::array<float, 8> DirectionCulet{};
  std::array<double, 16> ResultNearGirdleAngle{};  // per view, then per direction
  std::array<float, 16> ResultCulet{};

  // Girdle samples of the automatic round measurement (sample s at 9 s degrees).
  std::array<double, 80> FacetSweepTable{};
  std::array<double, 40> GirdleBandTopRow{};
  std::array<double, 40> GirdleBandBottomRow{};
  std::array<double, 16> GirdleMinima{};
  std::array<double, 9> FacetOffsets{};  // slot 8 = slot 0

  // Statistics over a turn besides those above.
  double TopMean = 0, BotMean = 0, PavMean = 0, GrdMean = 0, TopHgtMean = 0, TblMean = 0;
  double TotalDepthMax = 0, TotalDepthMean = 0;
  double GirdleThicknessMin = 0, GirdleThicknessMax = 0, GirdleThicknessMean = 0;
  double FacetOffsetMin = 0, FacetOffsetMax = 0, FacetOffsetMean = 0;
  double NearGirdleAngleMin = 0, NearGirdleAngleMax = 0, NearGirdleAngleMean = 0;
  double CuletShift1 = 0, CuletShift2 = 0, TableShift1 = 0, TableShift2 = 0;
};
}  // namespace dorva
