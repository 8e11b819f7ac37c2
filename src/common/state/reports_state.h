#pragma once
// Process-wide values owned by the reports room: the report number and the
// requests of the report-picture preparation.
#include <cstdint>

namespace dorva {

struct ReportsState {
  int16_t ReportNumber = 0;  // 0..23
  int16_t ReportNeedsPictures = 0;
  int16_t PrintPictureMode = 0;
  int16_t OutlinePicture = 0;
  int16_t PrintScreenPending = 0;
  int16_t ReportFileIndex = 0;    // 1..5: the report file or batch file of the last run
  int16_t EightFacetRequest = 0;  // set by the facet-report-again command
};

}  // namespace dorva
