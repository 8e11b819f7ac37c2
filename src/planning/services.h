#pragma once
// What the planning room offers the shell and the other rooms: the
// proportion refresh, the table and weight estimate, the side-profile
// builders and the top-view drawers. The shell builds one at start-up and
// hands it by reference; until the overlay drawing is built its drawers
// only note the call.
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "planning/planning_services.h"
#include "planning/proportion_display.h"

namespace dorva {

class ProportionServices {
 public:
  virtual ~ProportionServices() = default;
  virtual void RefreshProportions() = 0;
  virtual void ComputeTableAndWeight() = 0;
  virtual void BuildFancyProfile() = 0;
  virtual void BuildStepProfile() = 0;
  virtual void DrawRotatedMarquise() = 0;
  virtual void DrawRotatedRound() = 0;
  // colour: palette index 0..15, 0 meaning 13.
  virtual void DrawTopView(int colour) = 0;
  virtual void DrawTopViewBruting(int colour) = 0;
};

// The refresh and the estimate as the room has them; the drawers noted.
class PlanningRoom : public ProportionServices {
 public:
  PlanningRoom(SharedState& state, PlanningServices& services, ProportionDisplay& display)
      : s_(state), services_(services), display_(display) {}

  void RefreshProportions() override;
  void ComputeTableAndWeight() override;
  void BuildFancyProfile() override { calls_.push_back("BuildFancyProfile"); }
  void BuildStepProfile() override { calls_.push_back("BuildStepProfile"); }
  void DrawRotatedMarquise() override { calls_.push_back("DrawRotatedMarquise"); }
  void DrawRotatedRound() override { calls_.push_back("DrawRotatedRound"); }
  void DrawTopView(int colour) override { calls_.push_back("DrawTopView " + std::to_string(colour)); }
  void DrawTopViewBruting(int colour) override {
    calls_.push_back("DrawTopViewBruting " + std::to_string(colour));
  }

  const std::vector<std::string>& calls() const { return calls_; }
  ProportionDisplay& display() { return display_; }

 private:
  SharedState& s_;
  PlanningServices& services_;
  ProportionDisplay& display_;
  std::vector<std::string> calls_;
};

}  // namespace dorva
