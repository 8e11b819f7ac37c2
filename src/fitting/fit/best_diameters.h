#pragma once
// How large a test block fits into the rough in nine orientations: the five
// largest become the rough's best diameters and the "B" lines of the
// results list.
#include <memory>

#include "common/shared_state.h"
#include "fitting/cuts/cls_pre_def_object.h"
#include "fitting/fit/cls_fitter.h"
#include "fitting/fit/fit_results.h"

namespace dorva::fitting {

// The test block: cut code 21 built by the flat slab builder as a square of
// diagonal 100 (MaxRadius 100 / sqrt 2, no girdle), so that 100 x its size
// is the diameter of the circle through its corners, as for a round of the
// same size. Its eight corners are its skeleton points.
std::shared_ptr<clsPreDefObject> MakeDiameterTestModel(SharedState& state);

// FindBestDiameters: each orientation's best size and shifts by size
// searches, each search fresh (BestSize reset), the five largest kept in
// the store's best-diameter list and the rough's BestDiameters, largest
// first. The fitter gets its shape back at the end. Nothing happens without
// a rough or while the fitter runs a search.
void FindBestDiameters(clsFitter& fitter, const std::shared_ptr<clsPreDefObject>& testModel, FitResultsStore& store);

}  // namespace dorva::fitting
