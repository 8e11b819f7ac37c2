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
  int32_t Serial = 0;     // 32-bit: serials past 32767 load back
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
  int16_t LoadPartial = 0;      // 1: a record load keeps the stone identity
  std::string StoneRecordOut;   // write buffer of one 1608-byte record
  std::string StoneRecordIn;    // read buffer
  int16_t OracleOnce = 0;       // 1: the next save starts "ORACLE.BAT" (Entry save options)
  bool FindStopRequest = false; // Esc during a record search ends it as not found

  // The open standard-shape or planning-library file.
  int16_t LibraryFileNo = 0;
  int32_t LibraryFileLength = 0;
  std::string StoneFilePath;

  std::array<double, 5> CutDiscounts{};  // % per cut-score group

  // The price window: the total per plan slot and the last pricing.
  std::array<double, 4> PlanPrice{};
  double PriceTotal = 0;
  double PriceRate = 0;
  double PreviousPriceTotal = 0;
  double PreviousPriceRate = 0;
  double PreviousPriceWeight = 0;
  int16_t LastColourIndex = 0;
  int16_t LastClarityIndex = 0;
};

}  // namespace dorva
