#pragma once
// What the overlay needs of the main window beyond its picture.
namespace dorva {

class OverlayHost {
 public:
  virtual ~OverlayHost() = default;
  // Inner height of the main window, picture units.
  virtual double MainInnerHeight() const = 0;
  // Makes the Parameter window's level-line labels Label3(10) and Label3(11)
  // visible (the refresh writes their texts).
  virtual void ShowLevelLabels() {}
};

}  // namespace dorva
