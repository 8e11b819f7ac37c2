#pragma once
// What a proportion refresh shows: the texts, colours, tool tips and
// visibility of the labels of the Parameter window (main11), the main
// picture's value labels (main1.Label1), the Entry window's yield label
// (main12.llb1(2)) and the bruting panel's labels (main16.Label9).
// A field left empty means "keep what the control shows"; a sink applies
// the filled fields to the real controls.
#include <array>
#include <optional>
#include <string>

#include "platform/runtime/palette.h"

namespace dorva {

struct LabelUpdate {
  std::optional<std::string> Text;
  std::optional<vb::Colour> Back;
  std::optional<vb::Colour> Fore;
  std::optional<bool> Visible;
  std::optional<std::string> ToolTip;
  std::optional<double> Left, Top;  // picture units, main-picture labels only

  void Clear() {
    Text.reset();
    Back.reset();
    Fore.reset();
    Visible.reset();
    ToolTip.reset();
    Left.reset();
    Top.reset();
  }
};

// main11, the Parameter window "Round".
struct ParameterWindowModel {
  std::array<LabelUpdate, 25> Label1;  // row names
  std::array<LabelUpdate, 28> Label2;  // values
  std::array<LabelUpdate, 14> Label3;  // grade names
  LabelUpdate Label4, Label5, Label6, Label7;
  LabelUpdate llb3;                    // llb3(0), the clock
  LabelUpdate rndlab;
  std::optional<std::string> Caption;
};

// main1: the value labels over the picture and the picture's tool tip.
struct MainPictureModel {
  std::array<LabelUpdate, 9> Label1;
  std::optional<std::string> PictureToolTip;
};

struct ProportionDisplay {
  ParameterWindowModel main11;
  MainPictureModel main1;
  LabelUpdate main12_llb1_2;                // yield
  std::array<LabelUpdate, 2> main16_Label9;  // bruting off time, zoeting time

  void Clear();
};

}  // namespace dorva
