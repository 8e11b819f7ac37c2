#pragma once
// Process-wide values owned by the records room: the stone's identity, the
// file definition, the open stone file and the price discounts.
#include <array>
#include <cstdint>
#include <string>

namespace dorva {

struct RecordsState {
  // Stone identity.
  std::string DataFileName;
  std::string Kapan;  // 8 characters
  std::string Packet;
  double Serial = 0;
  float RoughWeight = 0;  // carats
  double ExpectedPercent = 0;
  std::string Purity;
  std::string StoneColour;
  std::string SheetNo;
  std::string SaveDate;
  std::string SaveTime;
  std::string StoneDirectory;

  // File definition ("comp.cfg").
  std::string CompanyName;
  std::string OperatorName;
  std::string LibraryPrefix;

  // The open stone file.
  int32_t CurrentRecord = 0;
  int32_t RecordCount = 0;
  int16_t RecordLength = 0;
  int16_t SaveConfirmed = 0;

  std::array<double, 5> CutDiscounts{};  // % per cut-score group
};

}  // namespace dorva
