#pragma once
// The stone record: one stone with its current plan as 201 text fields of
// 8 ANSI bytes (1608 bytes, two text lines). The stone file, the transfer
// file, the fit-result files and the per-shape standard files all hold it.
#include "common/shared_state.h"
#include "records/records_services.h"

namespace dorva::records {

// Fills s.records.StoneRecordOut from the current values: grades the plan
// first, upper-cases Kapan and Packet in place, classifies the girdle twice
// (GirdleClass ends at the mean girdle's class). A value that cannot be
// worked out (a zero divisor, a class of 0, a value beyond any number)
// leaves its field blank.
void BuildStoneRecord(SharedState& s, RecordsServices& services);

// Reads s.records.StoneRecordIn into the plan slot named by field 4, the
// stone identity, the measurement values and the Entry fields, and reloads
// the shape tables of the cut now in that slot. CurrentPlan is the same
// afterwards. A field that cannot be read leaves its target as it was.
// The caller has checked the record with RecordDamage.
void UnpackStoneRecord(SharedState& s, RecordsServices& services, EntryView& entry);

// The Entry fields of the stone identity: 7 file name, 0 Kapan, 1 packet,
// 2 serial, 3 rough weight, 4 expected %, 5 purity, 8 colour.
void ShowIdentityInEntry(const SharedState& s, EntryView& entry);

}  // namespace dorva::records
