#include "common/shared_state.h"

namespace dorva {

SharedState MakeStartState() {
  SharedState s;
  return s;
}

void ApplyPlanDefaults(SharedState& s, double W, double H) {
  (void)s; (void)W; (void)H;
}

}  // namespace dorva
